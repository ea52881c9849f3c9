#pragma once

// Starts helper programs without a shell: the program and its arguments are
// passed as an argument vector to posix_spawn, so no text in them can be
// read as shell syntax.

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace Platform {

// Starts argv[0] (looked up in PATH when it has no "/") with the given
// arguments and the current environment; returns the child's pid. The
// caller must reap it (WaitForProcess).
Result<pid_t> SpawnProcess(const std::vector<std::string>& argv);

// Waits for `pid` to end; returns its exit status (or 128 + signal).
Result<int> WaitForProcess(pid_t pid);

// True when a process with this pid exists and its executable is `executable`
// (compared after resolving links), so that a stale pid reused by another
// program is never mistaken for ours.
bool IsProcessRunning(pid_t pid, const std::string& executable);

} // namespace Platform
