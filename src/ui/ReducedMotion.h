#pragma once

// The player's choice of reduced motion, from the settings' display and
// access row, kept in the preferences ("reduceMotion": 1 reduced, 0 full).
// With it, bubbles do not shake, the camera neither shakes, interferes nor
// flashes, runes do not flicker in, and the light shafts give way to the
// black screen they lead to. Read where each motion starts, so a change
// applies to the next one at once.

namespace Ossel {

class ReducedMotion {
public:
    static constexpr const char* PrefKey = "reduceMotion";

    // Whether motion is reduced; a stored value other than 0 or 1 is logged
    // once and read as full motion.
    static bool On();
    // Stores the choice and saves the preferences.
    static void Set(bool reduced);
};

} // namespace Ossel
