#pragma once

// The application's private storage folder: saves, preferences and the
// notification schedule live here. Names are relative to the folder; the
// game's own names begin with "/" ("/data.bin"), which means a file directly
// in the folder. Names that could leave the folder ("..", absolute paths
// other than that leading "/") are refused.
//
// Writes are atomic: the bytes go to a temporary file in the same folder,
// which is flushed to disk and renamed over the old file, so a crash leaves
// either the old or the new content, never a mix. Files that hold what a
// player earned are written keeping the file they replace as "<name>.bak"
// (Generations.h reads them back).
//
// The folder is SDL's pref path for ("Ossel", "Ossel") unless the environment
// variable OSSEL_STORAGE_DIR names another, or a test passes one directly.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/storage/IPrivateStorage.h"

namespace Platform {

// What a folder accepts beyond the names that stay inside it.
struct StorageRules {
    // Only files directly in the folder: a name with a sub-folder is refused.
    bool FlatNames = false;
    // Reads refuse larger files, so a damaged or forged one is never loaded
    // whole; 0: no limit.
    std::uintmax_t MaxReadBytes = 0;
};

class PrivateStorage final : public IPrivateStorage {
public:
    // Uses `root` as the folder (created when absent), and removes the
    // temporary files that interrupted writes left in it (those whose writing
    // process has ended).
    explicit PrivateStorage(std::filesystem::path root, StorageRules rules = {});

    // The default folder: OSSEL_STORAGE_DIR, else SDL's pref path; fails when
    // neither can be determined.
    static Result<std::filesystem::path> DefaultRoot();

    const std::filesystem::path& Root() const { return m_Root; }
    // Whether the folder could be made (or was there): an error naming the
    // folder and the reason when nothing can be stored in it.
    const Status& FolderStatus() const override { return m_FolderStatus; }
    // The file-system path of `name`, or an error for a refused name.
    Result<std::filesystem::path> PathOf(std::string_view name) const;

    // True when `name` is a regular file in the folder.
    bool Exists(std::string_view name) const override;
    // The whole content of `name`.
    Result<std::string> Read(std::string_view name) const override;
    // Replaces `name` with `bytes` atomically (creating sub-folders as needed).
    Status Write(std::string_view name, std::string_view bytes,
                 Durability durability = Durability::Flushed) const override;
    // Writes as Write does (flushed), first keeping the file it replaces as
    // its backup, "<name>.bak"; a backup that cannot be made is logged and
    // the write goes on.
    Status WriteKeepingPrevious(std::string_view name, std::string_view bytes) const override;
    // Deletes `name`; deleting a missing file succeeds.
    Status Delete(std::string_view name) const override;
    // Renames `from` to `to` inside the folder, replacing `to`.
    Status Rename(std::string_view from, std::string_view to) const override;
    // The file-system path of `name`, or the name itself when it is refused.
    std::string Where(std::string_view name) const override;

private:
    std::filesystem::path m_Root;
    StorageRules m_Rules;
    Status m_FolderStatus = Status::Ok();
};

// Writes `bytes` to `path` through a temporary file in the same folder,
// fsync and rename (also used for files outside the private storage, such as
// built bundles).
Status WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           Durability durability = Durability::Flushed);
// Reads a whole file.
Result<std::string> ReadWholeFile(const std::filesystem::path& path);

} // namespace Platform
