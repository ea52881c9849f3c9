#pragma once

// Files kept in generations: a write with Backup::KeepPrevious leaves the
// file it replaces beside it as "<name>.bak". Reading takes the newest
// generation that the caller's check accepts. When the newest is damaged it
// is set aside for a bug report ("<name>.damaged", then ".damaged-1" and so
// on, never deleted), the previous generation, if good, is put back in its
// place, and what happened is returned so the player can be told.

#include "platform/core/Result.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class IPrivateStorage;

// The name of the previous generation of `name`.
std::string BackupName(std::string_view name);

// A newest generation that could not be used.
struct DamagedFile {
    std::string Name;      // the file's name in the folder ("prefs.json")
    std::string Reason;    // why it could not be used
    std::string KeptAs;    // where the damaged file now is; empty when it could not be moved
    bool Restored = false; // the previous generation was good and is in use
};

struct GenerationRead {
    // The content in use; none when the file is absent or no generation is good.
    std::optional<std::string> Bytes;
    std::optional<DamagedFile> Damage;
};

// Moves a damaged newest generation out of the way, given its name and why it
// cannot be used; returns where it now is, or empty when it could not be moved.
using SetAsideFunction = std::function<std::string(std::string_view name, const std::string& reason)>;

// `check` accepts usable content, else fails with the reason it is not. A missing file is not damage: it reads as
// absent. A damaged newest generation is moved by `setAside`, or by SetAsideDamaged when none is given.
GenerationRead ReadNewestGood(const IPrivateStorage& storage, std::string_view name,
                              const std::function<Status(const std::string&)>& check,
                              const SetAsideFunction& setAside = {});

// Renames `name` to the first free "<name>.damaged[-N]"; the new path, or
// empty (logged) when it cannot be moved.
std::string SetAsideDamaged(const IPrivateStorage& storage, std::string_view name);

} // namespace Platform
