#pragma once

// SettingsServices: what the settings screen reaches outside the game besides
// the managers' platform seam: the system's address opener, the game's pages
// outside it (store page, the maker's pages) and quitting the application.
// The game installs what its platform and build have; a missing opener is
// logged when a button needs it, and a page that is not set hides its button.

#include "platform/device/UrlOpener.h"

#include <functional>
#include <string>

namespace Ossel {

// The addresses the settings sheet links to; empty when the game has none.
struct ExternalPages {
    // Where players rate the game (the rate button and its help entry).
    std::string Store;
    // The maker's web page and its two social pages (the logo and its two links).
    std::string Maker;
    std::string Twitter;
    std::string Facebook;

    bool AnyOfTheMaker() const { return !Maker.empty() || !Twitter.empty() || !Facebook.empty(); }
};

struct SettingsServices {
    Platform::IUrlOpener* Urls = nullptr;
    ExternalPages Pages;
    std::function<void()> Quit;

    static SettingsServices& Get();

    // Sets the pages, leaving out (logged) any address the opener would refuse,
    // so that no button is shown that could not open its page.
    static void SetPages(ExternalPages pages);

    // Opens the address through the installed opener; false (logged) when
    // there is none or it refuses.
    static bool OpenAddress(const std::string& address);
};

} // namespace Ossel
