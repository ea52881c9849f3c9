#pragma once

// ResourcesEnum: the four kinds of asset bundle, each in its own folder.

#include <string>

namespace Ossel {

enum class ResourcesEnum : int {
    CG = 0,
    Audio = 1,
    Font = 2,
    Sprite = 3,
};

// "cg", "audio", "font", "sprite"; the empty name for any other value.
std::string ResourceFolder(ResourcesEnum kind);

} // namespace Ossel
