#pragma once

// SettingsServices: what the settings screen reaches outside the game besides
// the managers' platform seam: the system's address opener (store page, the
// maker's pages) and quitting the application. The game installs what its
// platform has; a missing one is logged when a button needs it and the button
// does nothing else.

#include "platform/device/UrlOpener.h"

#include <functional>
#include <string>

namespace Ossel {

struct SettingsServices {
    Platform::IUrlOpener* Urls = nullptr;
    std::function<void()> Quit;

    static SettingsServices& Get();

    // Opens the address through the installed opener; false (logged) when
    // there is none or it refuses.
    static bool OpenAddress(const std::string& address);
};

} // namespace Ossel
