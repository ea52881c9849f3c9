#pragma once

#include "image/Canvas.h"

#include <string>
#include <vector>

namespace AssetGen {

// One sprite bundle source: its bundle name (lower case, as the screens ask
// for it), the image and whether it carries an alpha channel.
struct Sprite {
    std::string Name;
    Canvas Image;
    bool Alpha = true;
};

// Paints the bubble sprites of the fantasy chat, the input-bar and settings
// button sprites, the tiling noise texture of the dissolve effect, and the art of
// the fantasy background (its image and the four rings of its magic circle).
std::vector<Sprite> PaintSprites();

// One ring of the fantasy background's magic circle (0 the core ... 3 the
// outer ring), 1024 pixels square, all four sharing a centre.
Canvas MagicCircleRing(int ring);

} // namespace AssetGen
