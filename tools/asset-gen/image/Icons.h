#pragma once

#include "image/Canvas.h"

#include <vector>

namespace AssetGen {

// The game's icon at one size of the desktop's icon theme.
struct Icon {
    int Size = 0;
    Canvas Image;
};

// The icon sizes the desktop's hicolor theme is given.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// Paints the game's icon, the magic circle of the fantasy look behind a chat
// bubble on the night violet of its background, once at 1024 pixels, and
// returns it scaled down (an average of whole pixel blocks) to every size.
std::vector<Icon> PaintIcons();

} // namespace AssetGen
