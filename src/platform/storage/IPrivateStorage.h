#pragma once

// The private storage as the game sees it: whole files by name, replaced
// atomically. PrivateStorage is the folder on disk; MemoryStorage keeps the
// files in memory for tests. Names begin with "/" ("/data.bin") or are
// relative to the folder; names that could leave it are refused.

#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace Platform {

// Whether a write waits until the bytes are on the disk. Saves and
// preferences do; files that only help for a while (the notification
// schedule) can skip the wait, and stay atomic all the same.
enum class Durability { Flushed, Unflushed };

class IPrivateStorage {
public:
    virtual ~IPrivateStorage() = default;

    // True when `name` is a file in the storage.
    virtual bool Exists(std::string_view name) const = 0;
    // The whole content of `name`.
    virtual Result<std::string> Read(std::string_view name) const = 0;
    // Replaces `name` with `bytes` so that a crash at any moment leaves either
    // the old or the new content, never a mix.
    virtual Status Write(std::string_view name, std::string_view bytes,
                         Durability durability = Durability::Flushed) const = 0;
    // Writes as Write does (flushed), first keeping the file it replaces as
    // its previous generation, "<name>.bak".
    virtual Status WriteKeepingPrevious(std::string_view name, std::string_view bytes) const = 0;
    // Deletes `name`; deleting a missing file succeeds.
    virtual Status Delete(std::string_view name) const = 0;
    // Renames `from` to `to`, replacing `to`.
    virtual Status Rename(std::string_view from, std::string_view to) const = 0;
    // Whether anything can be stored at all: an error naming the folder and
    // the reason when it could not be made.
    virtual const Status& FolderStatus() const = 0;
    // Where the file is, as the player would look for it.
    virtual std::string Where(std::string_view name) const = 0;
};

} // namespace Platform
