/*
 * Saves a file by writing the new bytes to a temporary neighbour, flushing it to disk and renaming
 * it over the target, so a failure before the rename leaves the old contents in place. Failures
 * come back as a result with a message built from errno, and the temporary file is then unlinked.
 * Reading goes the other way in one pass, with a size limit checked before memory is allocated.
 */
#include "story/state/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace Larkspur {

namespace {
// Reads errno, so call it before any cleanup such as unlink, which may overwrite the value.
std::string ErrnoText(const std::string& what, const std::filesystem::path& path)
{
    return what + " " + path.string() + ": " + std::strerror(errno);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _Fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (_Fd >= 0) ::close(_Fd);
    }
    int Get() const { return _Fd; }
    /// Closes now so a failing close (delayed write error) can be reported.
    bool Close()
    {
        const int fd = _Fd;
        // Cleared even if the close below fails, so the destructor can't close the same number
        // again after another open has reused it.
        _Fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _Fd;
};
} // namespace

FileResult WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    std::filesystem::path temp = path;
    // Appends to the name itself ("a.sav" becomes "a.sav.tmp"), which keeps both in one folder, as
    // rename can't cross file systems.
    temp += ".tmp";
    {
        FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (fd.Get() < 0) return {false, ErrnoText("Cannot create", temp)};
        std::size_t done = 0;
        while (done < bytes.size()) {
            // A write may take fewer bytes than asked: if 4 of 10 are taken, the next pass offers
            // 6 from offset 4. An empty span skips the loop and gives an empty file.
            const ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                FileResult failed{false, ErrnoText("Cannot write", temp)};
                ::unlink(temp.c_str());
                return failed;
            }
            done += static_cast<std::size_t>(n);
        }
        // If fsync fails, Close is not run and the destructor closes the descriptor instead.
        if (::fsync(fd.Get()) != 0 || !fd.Close()) {
            FileResult failed{false, ErrnoText("Cannot flush", temp)};
            ::unlink(temp.c_str());
            return failed;
        }
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        FileResult failed{false, ErrnoText("Cannot replace", path)};
        ::unlink(temp.c_str());
        return failed;
    }
    // The rename itself is only durable once the folder entry is on disk; failing to
    // flush the folder leaves a complete file either way, so it is not an error.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
    return {};
}

FileReadResult ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return {false, "Cannot read " + path.string() + ": " + ec.message(), {}};
    // A file of exactly maxBytes is still accepted.
    if (size > maxBytes) return {false, "File " + path.string() + " is too large to be a save file.", {}};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, "Cannot open " + path.string() + ".", {}};
    FileReadResult result;
    result.Bytes.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(result.Bytes.data()), static_cast<std::streamsize>(size));
    // Catches a file that shrank after its size was taken.
    if (in.gcount() != static_cast<std::streamsize>(size))
        return {false, "Cannot read all of " + path.string() + ".", {}};
    return result;
}

} // namespace Larkspur
