/*
 * Starts a child program and follows its life through POSIX calls. SpawnProcess yields a pid,
 * WaitForProcess blocks until that child ends and reaps it, and IsProcessRunning tests a
 * remembered pid without waiting. The pid is the only link between them; nothing is stored here.
 */
#include "platform/device/ProcessLauncher.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace Platform {

Result<pid_t> SpawnProcess(const std::vector<std::string>& argv)
{
    if (argv.empty() || argv.front().empty()) {
        return Error{"no program to start"};
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) {
        // The pointers borrow the strings of `argv`, which must stay unchanged until the spawn
        // call returns.
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    // posix_spawnp returns the error number itself, so the message is built from `rc` and not from
    // errno.
    if (rc != 0) {
        return Error{"cannot start " + argv.front() + ": " + std::strerror(rc)};
    }
    return pid;
}

Result<int> WaitForProcess(pid_t pid)
{
    int status = 0;
    // A signal handler can interrupt the wait with EINTR before the child has ended; waiting again
    // keeps the child from being left unreaped.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return Error{std::string("cannot wait for process: ") + std::strerror(errno)};
        }
    }
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    // A child killed by signal 9 gives 137.
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

bool IsProcessRunning(pid_t pid, const std::string& executable)
{
    // Signal 0 delivers nothing and only tests the pid. Zero and negative values address process
    // groups in kill, so they are turned away first.
    if (pid <= 0 || ::kill(pid, 0) != 0) {
        return false;
    }
    std::error_code ec;
    const auto actual = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
    if (ec) {
        return false;
    }
    const auto expected = std::filesystem::weakly_canonical(executable, ec);
    return actual == expected;
}

} // namespace Platform
