#pragma once

// FolderStorage: the save files in the private storage folder on the
// desktop, as the runtime's storage seam. Writes are atomic (the platform's
// storage writes a temporary file, flushes it and renames it over the old
// one), so a crash or a full disk at any moment leaves either the old or the
// new file. Reads refuse files larger than any save can be, so a damaged or
// forged file is never loaded whole. Each write keeps the file it replaces
// as "<name>.bak", the generation a damaged save falls back to. The save files lie directly in the
// folder, so names with sub-folders are refused like names that leave it.

#include "platform/storage/PrivateStorage.h"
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
    StorageResult FolderProblem() const override;
    std::string Where(const std::string& name) const override;

private:
    Platform::PrivateStorage m_Storage;
};

} // namespace Ossel
