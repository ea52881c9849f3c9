#pragma once

// Opening a web address in the system's browser (the store page, the maker's
// pages). Only plain web addresses are opened: "http://" or "https://" (lower
// case), a host name of letters, digits, dots and dashes with an optional
// port, and a path, query and fragment of the characters RFC 3986 allows
// unescaped, less those a shell or a launcher's command line would read
// ("'", "$", "(", ")", "*", "[", "]") and with every "%" starting an escape.
// Anything else (file:, javascript:, market:, user names before an "@", white
// space, control or non-ASCII bytes) is refused and logged. The address goes to
// the opener program as its one argument through posix_spawn: no shell reads
// it, and as it starts with "http" no program can take it for an option.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace Platform {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // Opens `url` (see the rules above); an error when it is refused or the
    // opener cannot be started.
    virtual Status Open(std::string_view url) = 0;
};

// True for the addresses the game may open.
bool IsOpenableUrl(std::string_view url);

class DesktopUrlOpener final : public IUrlOpener {
public:
    // `program` is the desktop's opener, looked up in PATH without a "/".
    explicit DesktopUrlOpener(std::string program = "xdg-open") : m_Program(std::move(program)) {}
    Status Open(std::string_view url) override;
    // Opens a file of our own (a picture written for the viewer) in the
    // desktop's program for it; anything but an existing regular file is
    // refused.
    Status OpenFile(const std::filesystem::path& path);

private:
    // Hands the one argument to the opener (no shell).
    Status Spawn(const std::string& argument, const char* what);

    std::string m_Program;
};

// Records the addresses it is asked to open (accepted ones only).
class RecordingUrlOpener final : public IUrlOpener {
public:
    Status Open(std::string_view url) override
    {
        if (!IsOpenableUrl(url)) {
            return Error{"refused address"};
        }
        m_Opened.emplace_back(url);
        return Status::Ok();
    }
    const std::vector<std::string>& Opened() const { return m_Opened; }

private:
    std::vector<std::string> m_Opened;
};

} // namespace Platform
