#pragma once

// Sprites of the chat screens come one per sprite bundle, named in lower
// case: the bundle's first asset is the picture, cut as a whole.

#include "platform/render/Sprite.h"
#include "runtime/bundles/ABMaster.h"

#include <memory>
#include <string>

namespace Ossel {

// The bundle a sprite name is shipped in ("FancySettings" -> "fancysettings").
std::string SpriteBundleName(std::string name);

// The sprite in a loaded bundle; null (logged "Fail to load Sprite") when the
// bundle is missing, empty or its picture does not decode.
std::shared_ptr<Platform::Sprite> SpriteFromBundle(const ABMaster::Bundle& bundle);

} // namespace Ossel
