/*
 * Checks web addresses against a fixed grammar and hands accepted ones to the desktop's opener
 * program. Open goes through IsOpenableUrl, which splits the address into host part and remainder
 * and has a helper check each; OpenFile checks the file system instead. Both end in Spawn, which
 * starts the opener and leaves the waiting to a detached thread, so callers learn only whether the
 * start worked.
 */
#include "platform/device/UrlOpener.h"

#include <thread>

#include "platform/device/ProcessLauncher.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

constexpr std::size_t kMaxUrlLength = 2048;

bool IsAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// host[:port]: dot-separated labels of letters, digits and inner dashes.
bool IsHostAndPort(std::string_view authority)
{
    // The first colon ends the host. In "user:pw@host" the supposed port is "pw@host", which fails
    // the digit check below.
    const std::size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    if (host.empty() || host.size() > 253) {
        return false;
    }
    std::size_t labelStart = 0;
    // Runs one past the end so that the last label is checked like the others. "a..b" and "a."
    // both produce an empty label and are refused.
    for (std::size_t i = 0; i <= host.size(); ++i) {
        if (i == host.size() || host[i] == '.') {
            const std::string_view label = host.substr(labelStart, i - labelStart);
            if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
                return false;
            }
            labelStart = i + 1;
        } else if (!IsAsciiAlnum(host[i]) && host[i] != '-') {
            return false;
        }
    }
    if (colon == std::string_view::npos) {
        return true;
    }
    const std::string_view port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5) {
        return false;
    }
    for (const char c : port) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The path, query and fragment after the host.
bool IsSafeRest(std::string_view rest)
{
    constexpr std::string_view kAllowed = "-._~/?#&=+,;:@!";
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '%') {
            // Both hex digits must lie inside the text: "%4" at the end is refused before rest[i +
            // 2] could be read. After a full escape such as "%20", `i` skips the two digits.
            if (i + 2 >= rest.size() || !IsHexDigit(rest[i + 1]) || !IsHexDigit(rest[i + 2])) {
                return false;
            }
            i += 2;
        } else if (!IsAsciiAlnum(c) && kAllowed.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

} // namespace

bool IsOpenableUrl(std::string_view url)
{
    if (url.size() > kMaxUrlLength) {
        return false;
    }
    std::string_view rest;
    if (url.starts_with("https://")) {
        rest = url.substr(8);
    } else if (url.starts_with("http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    const std::size_t end = rest.find_first_of("/?#");
    // The host part ends at the first "/", "?" or "#", so "host?x=1" needs no slash. The npos test
    // must come before substr(end), which would throw for a position past the end.
    return IsHostAndPort(rest.substr(0, end)) && (end == std::string_view::npos || IsSafeRest(rest.substr(end)));
}

Status DesktopUrlOpener::Open(std::string_view url)
{
    if (!IsOpenableUrl(url)) {
        // A refused address can be of any length, so the log gets at most its first 200
        // characters.
        Log::Warning("Refusing to open the address \"{}\"", url.substr(0, 200));
        return Error{"refused address"};
    }
    return Spawn(std::string(url), "the address");
}

Status DesktopUrlOpener::OpenFile(const std::filesystem::path& path)
{
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    // Directories fail this test as well as missing files. The error_code overloads report file
    // system trouble as a refusal instead of throwing.
    if (error || !std::filesystem::is_regular_file(absolute, error)) {
        return Error{"no such file: " + path.string()};
    }
    // An absolute path starts with "/": no program can take it for an option.
    return Spawn(absolute.string(), "the file");
}

Status DesktopUrlOpener::Spawn(const std::string& argument, const char* what)
{
    const auto pid = SpawnProcess({m_Program, argument});
    if (!pid) {
        Log::Error("Cannot open {}: {}", what, pid.error());
        return Error{pid.error()};
    }
    // Some desktops keep the opener running as long as the program it
    // started: reap it on a side thread so the frame loop never waits for it.
    std::thread([child = pid.value(), program = m_Program, what] {
        // The thread may outlive this object, so it holds its own copies of the pid and program
        // name. `what` is copied only as a pointer and must point to text that lasts, such as the
        // string literals passed by Open and OpenFile.
        const auto status = WaitForProcess(child);
        if (!status || status.value() != 0) {
            Log::Warning("{} could not open {}", program, what);
        }
    }).detach();
    // Ok means the opener was started. If it later exits with a non-zero status, that appears only
    // in the log.
    return Status::Ok();
}

} // namespace Platform
