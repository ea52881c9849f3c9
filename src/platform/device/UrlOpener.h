#pragma once

// Opening an address in the system (the store page, the maker's pages).
// Only http://, https:// and market:// addresses are accepted; anything
// else (file://, javascript:, text with control characters) is refused and
// logged. On the desktop, market://details?id=X becomes the store's web page
// and the address is handed to xdg-open as one argument (no shell).

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace Platform {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // Opens `url` (see the rules above).
    virtual Status Open(std::string_view url) = 0;
};

// True for the addresses the game may open.
bool IsOpenableUrl(std::string_view url);
// The web form of a market: address; other addresses unchanged.
std::string DesktopFormOfUrl(std::string_view url);

class DesktopUrlOpener final : public IUrlOpener {
public:
    Status Open(std::string_view url) override;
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
