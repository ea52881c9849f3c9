#include "platform/device/UrlOpener.h"

#include <thread>

#include "platform/device/ProcessLauncher.h"
#include "platform/log/Log.h"

namespace Platform {

bool IsOpenableUrl(std::string_view url)
{
    if (url.size() > 2048) {
        return false;
    }
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            return false;
        }
    }
    for (const std::string_view scheme : {"https://", "http://", "market://"}) {
        if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) {
            return true;
        }
    }
    return false;
}

std::string DesktopFormOfUrl(std::string_view url)
{
    constexpr std::string_view kMarket = "market://details?";
    if (url.starts_with(kMarket)) {
        return "https://play.google.com/store/apps/details?" + std::string(url.substr(kMarket.size()));
    }
    if (url.starts_with("market://")) {
        return "https://play.google.com/store";
    }
    return std::string(url);
}

Status DesktopUrlOpener::Open(std::string_view url)
{
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refusing to open the address \"{}\"", url.substr(0, 200));
        return Error{"refused address"};
    }
    const auto pid = SpawnProcess({"xdg-open", DesktopFormOfUrl(url)});
    if (!pid) {
        Log::Error("Cannot open the address: {}", pid.error());
        return Error{pid.error()};
    }
    // Some desktops keep xdg-open running as long as the browser: reap it on a
    // side thread so the frame loop never waits for it.
    std::thread([child = pid.value()] {
        const auto status = WaitForProcess(child);
        if (!status || status.value() != 0) {
            Log::Warning("xdg-open could not open the address");
        }
    }).detach();
    return Status::Ok();
}

} // namespace Platform
