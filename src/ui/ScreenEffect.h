#pragma once

// ScreenEffect: the screen effects a story special event can start.

namespace Ossel {

enum class ScreenEffect : int {
    None = -1,
    Shaking = 0,
    Interference = 1,
    Flashing = 2,
    VolumetricLight = 3,
    BlackScreen = 4,
    Count = 5,
};

} // namespace Ossel
