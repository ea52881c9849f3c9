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
// button sprites, and the tiling noise texture of the dissolve effect.
std::vector<Sprite> PaintSprites();

}  // namespace AssetGen
