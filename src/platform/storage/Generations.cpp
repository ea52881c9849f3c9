/*
 * Picks the content to use from a file and its backup, and repairs the folder on the way. The
 * newest file is read and checked first; if it fails, it is moved aside, and then the backup goes
 * through the same check and is written back under the main name. Failures along the way are
 * logged and end up in the returned record, not in an error.
 */
#include "platform/storage/Generations.h"

#include "platform/log/Log.h"
#include "platform/storage/IPrivateStorage.h"

namespace Platform {

std::string BackupName(std::string_view name) { return std::string(name) + ".bak"; }

std::string SetAsideDamaged(const IPrivateStorage& storage, std::string_view name)
{
    std::string target = std::string(name) + ".damaged";
    // With ".damaged" and ".damaged-1" taken, n reaches 2 and ".damaged-2" is used, so earlier
    // damaged files are not replaced by the rename.
    for (int n = 1; storage.Exists(target); ++n) {
        target = std::string(name) + ".damaged-" + std::to_string(n);
    }
    if (const Status moved = storage.Rename(name, target); !moved) {
        Log::Error("storage: cannot set {} aside: {}", name, moved.error());
        return {};
    }
    return storage.Where(target);
}

GenerationRead ReadNewestGood(const IPrivateStorage& storage, std::string_view name,
                              const std::function<Status(const std::string&)>& check, const SetAsideFunction& setAside)
{
    GenerationRead read;
    if (!storage.Exists(name)) {
        return read;
    }
    const auto newest = storage.Read(name);
    // A failed read counts as damage just like a failed check, with the read error as the reason.
    const Status usable = newest ? check(newest.value()) : Status(Error{newest.error()});
    if (usable) {
        read.Bytes = newest.value();
        return read;
    }
    DamagedFile damage;
    damage.Name = std::string(name);
    damage.Reason = usable.error();
    damage.KeptAs = setAside ? setAside(name, damage.Reason) : SetAsideDamaged(storage, name);
    const std::string backup = BackupName(name);
    if (storage.Exists(backup)) {
        const auto previous = storage.Read(backup);
        const Status backupUsable = previous ? check(previous.value()) : Status(Error{previous.error()});
        if (backupUsable) {
            // Back in place, so a crash before the next save still finds it.
            if (const Status restored = storage.Write(name, previous.value()); !restored) {
                Log::Error("storage: cannot put {} back as {}: {}", backup, name, restored.error());
            }
            // Set even when writing back failed: the good bytes are returned and used either way.
            damage.Restored = true;
            read.Bytes = previous.value();
        } else {
            Log::Error("storage: {} cannot be used either: {}", backup, backupUsable.error());
        }
    }
    Log::Error("storage: {} cannot be read ({}); kept as {}; {}", name, damage.Reason,
               damage.KeptAs.empty() ? "nowhere" : damage.KeptAs,
               damage.Restored ? "the previous generation is restored" : "no good generation, starting anew");
    read.Damage = std::move(damage);
    return read;
}

} // namespace Platform
