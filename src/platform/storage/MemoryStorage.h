#pragma once

// Private storage in memory, for tests: the files are open to look at and
// set directly. `FailWrites` makes the next N writes fail (a full disk);
// `ReadOnly` fails every write, delete and rename until cleared. A write
// keeping the previous generation keeps none here: the tests look at one.

#include <cstdint>
#include <map>
#include <vector>

#include "platform/storage/IPrivateStorage.h"

namespace Platform {

class MemoryStorage : public IPrivateStorage {
public:
    bool Exists(std::string_view name) const override { return Files.contains(name); }
    Result<std::string> Read(std::string_view name) const override
    {
        const auto it = Files.find(name);
        if (it == Files.end()) {
            return Error{"no such file"};
        }
        return std::string(it->second.begin(), it->second.end());
    }
    Status Write(std::string_view name, std::string_view bytes, Durability = Durability::Flushed) const override
    {
        ++WriteAttempts[std::string(name)];
        if (ReadOnly) {
            return Error{"Read-only file system"};
        }
        if (FailWrites > 0) {
            --FailWrites;
            return Error{"No space left on device"};
        }
        Files[std::string(name)].assign(bytes.begin(), bytes.end());
        return Status::Ok();
    }
    Status WriteKeepingPrevious(std::string_view name, std::string_view bytes) const override
    {
        return Write(name, bytes, Durability::Flushed);
    }
    Status Delete(std::string_view name) const override
    {
        if (ReadOnly) {
            return Error{"Read-only file system"};
        }
        Files.erase(std::string(name));
        return Status::Ok();
    }
    Status Rename(std::string_view from, std::string_view to) const override
    {
        if (ReadOnly) {
            return Error{"Read-only file system"};
        }
        const auto it = Files.find(from);
        if (it == Files.end()) {
            return Error{"no such file"};
        }
        auto bytes = std::move(it->second);
        Files.erase(it);
        Files[std::string(to)] = std::move(bytes);
        return Status::Ok();
    }
    const Status& FolderStatus() const override { return m_FolderStatus; }
    std::string Where(std::string_view name) const override { return std::string(name); }

    // The storage is const to its readers as a folder is; the test's hand
    // changes it all the same.
    mutable std::map<std::string, std::vector<std::uint8_t>, std::less<>> Files;
    mutable std::map<std::string, int, std::less<>> WriteAttempts;
    mutable int FailWrites = 0;
    bool ReadOnly = false;

private:
    Status m_FolderStatus = Status::Ok();
};

} // namespace Platform
