/*
 * Keeps whole files in one folder on disk and replaces them by writing a temporary neighbour and
 * renaming it over the old file. A PrivateStorage first turns a name into a path with PathOf,
 * which may refuse it, and then works on that path. Both kinds of write meet in
 * WriteThroughTemporary, which can also keep the replaced file as a backup. The temporary names
 * carry the writer's pid, so that the constructor can tell abandoned files from those still being
 * written.
 */
#include "platform/storage/PrivateStorage.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "platform/core/SafePath.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

// Reads errno, so it has to be called before anything else that may change it.
std::string ErrnoText(const std::string& what, const std::filesystem::path& path)
{
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// One write may take fewer bytes than asked, so the loop goes on from where it stopped; an
// interrupted call is repeated. Empty content writes nothing and succeeds.
Status WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Error{ErrnoText("cannot write", path)};
        }
        written += static_cast<std::size_t>(n);
    }
    return Status::Ok();
}

// The writer's pid in a temporary name ("NAME.tmp-PID-RANDOM"), or 0 when the
// name is not one of ours.
pid_t TemporaryWriter(const std::string& name)
{
    // For "prefs.json.tmp-412-77" the rest is "412-77" with the dash at 3, which gives 412. The
    // last mark counts, as the file's own name may contain ".tmp-" as well.
    const std::size_t mark = name.rfind(".tmp-");
    if (mark == std::string::npos) {
        return 0;
    }
    const std::string rest = name.substr(mark + 5);
    const std::size_t dash = rest.find('-');
    // Both parts must be present and made of digits, with a single dash between them. At most 9
    // digits of pid keep the number within what stol and a 32-bit pid_t can hold.
    if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size() ||
        rest.find_first_not_of("0123456789-") != std::string::npos || rest.find('-', dash + 1) != std::string::npos ||
        dash > 9) {
        return 0;
    }
    return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
}

// Temporary files of writes that a crash or a kill interrupted: nothing reads
// them, so without this they pile up. A file whose writer still runs (the
// notification helper, say) is left to it.
void RemoveInterruptedWrites(const std::filesystem::path& root)
{
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, which ends the loop: one entry whose type cannot be read is passed
        // over and the walk goes on.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) {
            continue;
        }
        const pid_t writer = TemporaryWriter(it->path().filename().string());
        // Signal 0 sends nothing and just tests whether the process exists. Only ESRCH proves the
        // writer gone; EPERM, for one, means that it runs under another user. Our own pid is
        // skipped because this process may be in the middle of that write.
        if (writer <= 0 || writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH) {
            continue;
        }
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) {
            Log::Info("storage: removed {}, left by an interrupted write", it->path().string());
        } else if (removeError) {
            Log::Error("storage: cannot remove {}: {}", it->path().string(), removeError.message());
        }
    }
}

} // namespace

namespace {

// Declared ahead because it and KeepPrevious call each other.
Status WriteThroughTemporary(const std::filesystem::path& path, std::string_view bytes, Durability durability,
                             bool keepPrevious);

// Beside the target, so that the later rename stays within one file system, where it is atomic.
// The form must match what TemporaryWriter parses, or leftovers are no longer found.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path)
{
    std::random_device entropy;
    return path.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(entropy());
}

// The file about to be replaced becomes the backup through a second link, so
// at no moment is either name missing or half written; a kill between the
// steps leaves a temporary name that the next start removes.
void KeepPrevious(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return;
    }
    const std::filesystem::path backup = path.string() + ".bak";
    // link() fails on a name that exists, so it cannot replace an older backup directly; the new
    // link gets a temporary name and rename() puts it over the backup in one step.
    const std::filesystem::path link = TemporaryBeside(path);
    if (::link(path.c_str(), link.c_str()) == 0) {
        if (std::rename(link.c_str(), backup.c_str()) != 0) {
            Log::Warning("storage: cannot keep {}: {}", backup.string(), std::strerror(errno));
            std::filesystem::remove(link, ec);
        }
        return;
    }
    // A file system without hard links: copy instead.
    const auto previous = ReadWholeFile(path);
    // Passing false for keepPrevious ends the recursion: the backup gets no backup of its own.
    const Status copied = previous ? WriteThroughTemporary(backup, previous.value(), Durability::Flushed, false)
                                   : Status(Error{previous.error()});
    if (!copied) {
        Log::Warning("storage: cannot keep {}: {}", backup.string(), copied.error());
    }
}

// The order carries the guarantee: write, flush and close the temporary, link the old file as
// backup, rename, then flush the folder. Until the rename, `path` still leads to the old content,
// so a failure at an earlier step leaves it untouched.
Status WriteThroughTemporary(const std::filesystem::path& path, std::string_view bytes, Durability durability,
                             bool keepPrevious)
{
    std::error_code ec;
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            return Error{"cannot create folder " + folder.string() + ": " + ec.message()};
        }
    }
    const std::filesystem::path temp = TemporaryBeside(path);
    // O_EXCL fails on an existing name, so two writers never share a temporary; 0600 lets only the
    // owner read and write it.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return Error{ErrnoText("cannot create", temp)};
    }
    Status status = WriteAll(fd, bytes, temp);
    // Flushed before the rename; otherwise a power cut could leave the new name on a file whose
    // bytes never reached the disk.
    if (status && durability == Durability::Flushed && ::fsync(fd) != 0) {
        status = Error{ErrnoText("cannot flush", temp)};
    }
    // The descriptor is closed in every case, but a close error is reported only when nothing
    // failed before it, so the first reason is kept.
    if (::close(fd) != 0 && status) {
        status = Error{ErrnoText("cannot close", temp)};
    }
    // Waits until the new content is complete: a full disk while writing then leaves the existing
    // backup as it was.
    if (status && keepPrevious) {
        KeepPrevious(path);
    }
    if (status && std::rename(temp.c_str(), path.c_str()) != 0) {
        status = Error{ErrnoText("cannot replace", path)};
    }
    if (!status) {
        std::filesystem::remove(temp, ec);
        return status;
    }
    if (durability == Durability::Unflushed) {
        return Status::Ok();
    }
    // Flush the folder entry too, so the rename itself survives a power cut.
    const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new content is already in place here, so the result does not depend on this last flush.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return Status::Ok();
}

} // namespace

Status WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, Durability durability)
{
    return WriteThroughTemporary(path, bytes, durability, false);
}

Result<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Error{ErrnoText("cannot open", path)};
    }
    std::ostringstream content;
    // An empty file sets the fail state on `content`, not on `in`, so it reads as an empty string
    // and not as an error.
    content << in.rdbuf();
    if (in.bad()) {
        return Error{ErrnoText("cannot read", path)};
    }
    return content.str();
}

// A folder that cannot be used does not throw here: the object exists all the same, FolderStatus()
// carries the reason, and the clean-up is skipped.
PrivateStorage::PrivateStorage(std::filesystem::path root, StorageRules rules) : m_Root(std::move(root)), m_Rules(rules)
{
    std::error_code ec;
    std::filesystem::create_directories(m_Root, ec);
    if (ec) {
        m_FolderStatus = Error{"cannot create " + m_Root.string() + ": " + ec.message()};
    } else if (!std::filesystem::is_directory(m_Root, ec)) {
        m_FolderStatus = Error{"cannot create " + m_Root.string() + ": it is not a folder"};
    }
    if (!m_FolderStatus) {
        Log::Error("storage: {}", m_FolderStatus.error());
        return;
    }
    RemoveInterruptedWrites(m_Root);
}

Result<std::filesystem::path> PrivateStorage::DefaultRoot()
{
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("OSSEL_STORAGE_DIR"); env != nullptr && *env != '\0') {
        return std::filesystem::path(env);
    }
    char* pref = SDL_GetPrefPath("Ossel", "Ossel");
    if (pref == nullptr) {
        return Error{std::string("no private storage folder: ") + SDL_GetError()};
    }
    std::filesystem::path path(pref);
    // SDL allocated the string, so SDL_free releases it, after the path has taken its copy.
    SDL_free(pref);
    return path;
}

Result<std::filesystem::path> PrivateStorage::PathOf(std::string_view name) const
{
    if (m_Rules.FlatNames) {
        // Leading slashes do not count as a sub-folder. "/data.bin" has its first other character
        // at 1 and no slash after it, so it passes; "/a/b" has one at 2 and is refused, as is a
        // name that is empty or all slashes.
        const auto first = name.find_first_not_of('/');
        if (first == std::string_view::npos || name.find('/', first) != std::string_view::npos) {
            return Error{"invalid file name " + std::string(name)};
        }
    }
    return ResolveUnder(m_Root, name);
}

std::string PrivateStorage::Where(std::string_view name) const
{
    const auto path = PathOf(name);
    return path ? path.value().string() : std::string(name);
}

bool PrivateStorage::Exists(std::string_view name) const
{
    const auto path = PathOf(name);
    std::error_code ec;
    // A refused name and a failed lookup both read as "not there"; the reason is dropped.
    return path && std::filesystem::is_regular_file(path.value(), ec);
}

Result<std::string> PrivateStorage::Read(std::string_view name) const
{
    const auto path = PathOf(name);
    if (!path) {
        return Error{path.error()};
    }
    if (m_Rules.MaxReadBytes > 0) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path.value(), ec);
        // Checked before any content is loaded; a file of exactly the limit is still read. When
        // the size cannot be found, the read below goes ahead and reports its own error.
        if (!ec && size > m_Rules.MaxReadBytes) {
            return Error{path.value().string() + " is larger than any save (" + std::to_string(size) + " bytes)"};
        }
    }
    return ReadWholeFile(path.value());
}

Status PrivateStorage::Write(std::string_view name, std::string_view bytes, Durability durability) const
{
    const auto path = PathOf(name);
    if (!path) {
        return Error{path.error()};
    }
    return WriteFileAtomically(path.value(), bytes, durability);
}

Status PrivateStorage::WriteKeepingPrevious(std::string_view name, std::string_view bytes) const
{
    const auto path = PathOf(name);
    if (!path) {
        return Error{path.error()};
    }
    return WriteThroughTemporary(path.value(), bytes, Durability::Flushed, true);
}

Status PrivateStorage::Delete(std::string_view name) const
{
    const auto path = PathOf(name);
    if (!path) {
        return Error{path.error()};
    }
    std::error_code ec;
    // For a missing file, remove returns false without setting ec, which is why the result is
    // judged by ec alone.
    std::filesystem::remove(path.value(), ec);
    if (ec) {
        return Error{"cannot delete " + path.value().string() + ": " + ec.message()};
    }
    return Status::Ok();
}

Status PrivateStorage::Rename(std::string_view from, std::string_view to) const
{
    const auto source = PathOf(from);
    const auto target = PathOf(to);
    // Both names must pass before anything is moved; if both are refused, the error is that of the
    // source.
    if (!source || !target) {
        return Error{!source ? source.error() : target.error()};
    }
    std::error_code ec;
    std::filesystem::rename(source.value(), target.value(), ec);
    if (ec) {
        return Error{"cannot rename " + source.value().string() + ": " + ec.message()};
    }
    return Status::Ok();
}

} // namespace Platform
