#pragma once

// The window's geometry kept between launches, in a preference store of its
// own ("window.json" in the private storage), so that restarting the story,
// which clears the game's preferences, leaves the window where the player put it.

#include <optional>

#include "platform/window/WindowFit.h"

namespace Platform {

class Preferences;

struct SavedWindowGeometry {
    static constexpr const char* kFileName = "window.json";

    // The geometry stored in `prefs`; none when a value is missing or not a
    // number (a window of no size counts as missing).
    static std::optional<WindowGeometry> Load(const Preferences& prefs);
    // Stores `geometry` in `prefs` and saves the file (a failure is logged).
    static void Save(Preferences& prefs, const WindowGeometry& geometry);
};

} // namespace Platform
