#pragma once

// Direction: the side a panel slides in from or out towards.

namespace Ossel {

enum class Direction : int {
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
};

} // namespace Ossel
