#include "platform/storage/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/log/Log.h"

namespace Platform {

namespace {
constexpr const char* kLockName = "instance.lock";
constexpr const char* kRaiseName = "instance.raise";
} // namespace

InstanceLock::InstanceLock(const std::filesystem::path& folder) : m_Folder(folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto path = folder / kLockName;
    m_Fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_Fd < 0) {
        // No lock file (a folder that cannot be made or written): the save
        // error says so; a lock nobody can take would only stop the game.
        Log::Warning("storage: cannot open {}: {}; running without the instance lock", path.string(),
                     std::strerror(errno));
        m_Held = true;
        return;
    }
    if (::flock(m_Fd, LOCK_EX | LOCK_NB) == 0) {
        m_Held = true;
        // A request left from before this instance started is not for it.
        std::filesystem::remove(folder / kRaiseName, ec);
        return;
    }
    if (errno != EWOULDBLOCK) {
        Log::Warning("storage: cannot lock {}: {}; running without the instance lock", path.string(),
                     std::strerror(errno));
        m_Held = true;
        return;
    }
    Log::Warning("storage: {} is in use by another instance of the game", folder.string());
}

InstanceLock::~InstanceLock()
{
    if (m_Fd >= 0) {
        ::close(m_Fd);
    }
}

void InstanceLock::RequestRaise() const
{
    const auto path = m_Folder / kRaiseName;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        ::close(fd);
    }
}

bool InstanceLock::TakeRaiseRequest() const
{
    std::error_code ec;
    return m_Held && std::filesystem::remove(m_Folder / kRaiseName, ec);
}

} // namespace Platform
