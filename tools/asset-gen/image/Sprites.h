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

} // namespace AssetGen
