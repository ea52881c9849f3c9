/*
 * Locks a file through an open descriptor and keeps that descriptor for as long as the lock is
 * wanted. Both ways of acquiring go through Take, which opens, locks and then compares descriptor
 * and name before it hands out an object. A descriptor of -1 means nothing is held, which moves,
 * removal and destruction respect.
 */
#include "platform/storage/FileLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Platform {

namespace {

flock WholeFile(short type)
{
    // The zeroed rest matters too: open file description locks require l_pid to be 0. A length of
    // 0 reaches to the end of the file however far it grows.
    flock lock{};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    return lock;
}

std::string Reason(const char* what, const std::filesystem::path& path)
{
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

} // namespace

FileLock::FileLock(FileLock&& other) noexcept : m_Fd(std::exchange(other.m_Fd, -1)), m_Path(std::move(other.m_Path)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        if (m_Fd >= 0) {
            ::close(m_Fd);
        }
        m_Fd = std::exchange(other.m_Fd, -1);
        m_Path = std::move(other.m_Path);
    }
    return *this;
}

FileLock::~FileLock()
{
    if (m_Fd >= 0) {
        ::close(m_Fd);
    }
}

Result<FileLock> FileLock::TryAcquire(const std::filesystem::path& path) { return Take(path, false); }

Result<FileLock> FileLock::Acquire(const std::filesystem::path& path) { return Take(path, true); }

Result<FileLock> FileLock::Take(const std::filesystem::path& path, bool wait)
{
    for (;;) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            return Error{Reason("cannot open lock file", path)};
        }
        flock lock = WholeFile(F_WRLCK);
        int rc = 0;
        while ((rc = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock)) != 0 && errno == EINTR) {}
        if (rc != 0) {
            const bool busy = errno == EAGAIN || errno == EACCES;
            // Built before the close, which may change errno.
            const std::string reason =
                busy ? path.string() + " is locked by another holder" : Reason("cannot lock", path);
            ::close(fd);
            return Error{reason};
        }
        // The previous holder may have deleted the file between our open and our
        // lock; then we hold a file nobody else can find: start again.
        struct stat locked {};
        struct stat named {};
        // A waiter that wakes after RemoveAndRelease finds the name gone or on another inode, and
        // goes round to open the current file.
        if (::fstat(fd, &locked) == 0 && ::stat(path.c_str(), &named) == 0 && locked.st_dev == named.st_dev &&
            locked.st_ino == named.st_ino) {
            return FileLock(fd, path);
        }
        ::close(fd);
    }
}

bool FileLock::IsHeld(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    flock probe = WholeFile(F_RDLCK);
    // The kernel sets l_type to F_UNLCK when the probing read lock could be granted; a write lock
    // from Take prevents that.
    const bool held = ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

Status FileLock::Replace(std::string_view text) const
{
    if (m_Fd < 0) {
        return Error{"no lock held on " + m_Path.string()};
    }
    if (::ftruncate(m_Fd, 0) != 0) {
        return Error{Reason("cannot truncate", m_Path)};
    }
    std::size_t written = 0;
    while (written < text.size()) {
        // The explicit offset makes a second Replace start at 0 again; after 4 of 10 bytes, the
        // next call writes 6 at offset 4.
        const ssize_t n = ::pwrite(m_Fd, text.data() + written, text.size() - written, static_cast<off_t>(written));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Error{Reason("cannot write", m_Path)};
        }
        written += static_cast<std::size_t>(n);
    }
    return Status::Ok();
}

// The name is removed while the lock still keeps others out; after an early close, this unlink
// could take away a new holder's file.
void FileLock::RemoveAndRelease()
{
    if (m_Fd < 0) {
        return;
    }
    ::unlink(m_Path.c_str());
    ::close(m_Fd);
    m_Fd = -1;
}

} // namespace Platform
