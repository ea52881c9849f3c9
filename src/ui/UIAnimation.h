#pragma once

// UIAnimation: how a panel is brought in or taken out by the panel manager.

namespace Ossel {

enum class UIAnimation : int {
    Fade = 0,
    SlideTop = 1,
    SlideBottom = 2,
    SlideLeft = 3,
    SlideRight = 4,
};

} // namespace Ossel
