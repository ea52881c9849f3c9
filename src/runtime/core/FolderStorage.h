#pragma once

// FolderStorage: the private storage folder on the desktop. Writes go to a
// temporary file that is flushed and renamed over the old one, so a crash or
// a full disk at any moment leaves either the old or the new file.

#include "runtime/core/PlatformServices.h"

#include <filesystem>

namespace Ossel {

class FolderStorage : public IPrivateStorage {
public:
    // The folder is created when missing.
    explicit FolderStorage(std::filesystem::path folder);

    bool Exists(const std::string& name) const override;
    std::optional<std::vector<std::uint8_t>> Read(const std::string& name, std::string& error) const override;
    StorageResult Write(const std::string& name, std::span<const std::uint8_t> bytes) override;
    StorageResult Delete(const std::string& name) override;
    StorageResult Rename(const std::string& from, const std::string& to) override;

    const std::filesystem::path& Folder() const { return m_Folder; }

private:
    // "/data.bin" -> <folder>/data.bin; names that would leave the folder
    // yield an empty path.
    std::filesystem::path PathOf(const std::string& name) const;

    std::filesystem::path m_Folder;
};

} // namespace Ossel
