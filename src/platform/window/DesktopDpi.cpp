/*
 * Finds a DPI by trying sources in turn, each only while the result is still 0. The X connection
 * stays open across the attempts because the first and the last both read from it.
 */
#include "platform/window/DesktopDpi.h"

#include <SDL2/SDL.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <string>

namespace Platform {

float ParseXftDpi(std::string_view resources)
{
    constexpr std::string_view kKey = "Xft.dpi:";
    std::size_t at = 0;
    while ((at = resources.find(kKey, at)) != std::string_view::npos) {
        // The key counts only at the start of a line, so a longer resource name ending in it is
        // passed over.
        if (at == 0 || resources[at - 1] == '\n') {
            const std::size_t end = resources.find('\n', at);
            const std::string value(
                resources.substr(at + kKey.size(), end == std::string_view::npos ? end : end - at - kKey.size()));
            char* rest = nullptr;
            const double dpi = std::strtod(value.c_str(), &rest);
            // Trailing blanks are allowed, other text is not: "192 " parses, "192x" gives 0.
            const bool whole =
                rest != value.c_str() && std::string_view(rest).find_first_not_of(" \t") == std::string_view::npos;
            // The first matching line decides; a bad value there ends the search.
            return whole && dpi > 0.0 && dpi < 10000.0 ? static_cast<float>(dpi) : 0.0f;
        }
        at += kKey.size();
    }
    return 0.0f;
}

float X11DesktopDpi(int display)
{
    Display* x = XOpenDisplay(nullptr);
    float dpi = 0.0f;
    if (x != nullptr) {
        if (const char* resources = XResourceManagerString(x); resources != nullptr) {
            dpi = ParseXftDpi(resources);
        }
    }
    float diagonal = 0.0f;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    if (dpi <= 0.0f && SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) == 0 && horizontal > 0.0f) {
        dpi = horizontal;
    }
    if (dpi <= 0.0f && x != nullptr) {
        const int screen = DefaultScreen(x);
        const int millimetres = DisplayWidthMM(x, screen);
        if (millimetres > 0) {
            // 1920 pixels across 508 mm give 96.
            dpi = static_cast<float>(DisplayWidth(x, screen) * 25.4 / millimetres);
        }
    }
    if (x != nullptr) {
        XCloseDisplay(x);
    }
    return dpi;
}

} // namespace Platform
