#pragma once

// An advisory lock on a whole file, held by one open file (Linux open file
// description locks): the kernel drops it when the holder closes the file or
// dies, so a lock can never go stale the way a pid written into a file can,
// and a pid reused by an unrelated process holds nothing. Two FileLocks of the
// same process on the same file exclude each other, as two processes do.
//
// The lock belongs to the file, not to its name: a holder that deletes the
// file (to leave no trace) must do so while it still holds the lock, and a
// new holder checks after locking that the name still leads to its file.

#include <filesystem>
#include <string_view>

#include "platform/core/Result.h"

namespace Platform {

class FileLock {
public:
    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    // Releases the lock (closing the file).
    ~FileLock();

    // Takes the lock on `path` (created when absent) without waiting. Fails
    // when another holder has it, or with the system's reason.
    static Result<FileLock> TryAcquire(const std::filesystem::path& path);
    // Takes the lock on `path` (created when absent), waiting for the holder.
    static Result<FileLock> Acquire(const std::filesystem::path& path);
    // True when someone holds the lock on the file at `path` now. Only looks:
    // it never takes the lock, so it cannot make a holder-to-be fail.
    static bool IsHeld(const std::filesystem::path& path);

    bool Held() const { return m_Fd >= 0; }
    // Replaces the locked file's content with `text` (a holder telling others
    // who it is). Readers that trust the text only while the lock is held see
    // it whole: it is written before the holder tells anyone it runs.
    Status Replace(std::string_view text) const;
    // Deletes the file and releases the lock; the next holder starts afresh.
    void RemoveAndRelease();

private:
    FileLock(int fd, std::filesystem::path path) : m_Fd(fd), m_Path(std::move(path)) {}
    static Result<FileLock> Take(const std::filesystem::path& path, bool wait);

    int m_Fd = -1;
    std::filesystem::path m_Path;
};

} // namespace Platform
