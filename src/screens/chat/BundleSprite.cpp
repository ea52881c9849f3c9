/*
 * Links sprite names to sprite bundles: the lower-cased name tells which bundle to load, and the
 * bundle's first texture becomes the sprite.
 */
#include "screens/chat/BundleSprite.h"

#include "platform/log/Log.h"
#include "runtime/bundles/BundleTexture.h"

#include <algorithm>
#include <cctype>

namespace Ossel {

std::string SpriteBundleName(std::string name)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::shared_ptr<Platform::Sprite> SpriteFromBundle(const ABMaster::Bundle& bundle)
{
    auto texture = FirstTexture(bundle.get());
    if (texture == nullptr) {
        Platform::Log::Warning("Fail to load Sprite");
        return nullptr;
    }
    return Platform::Sprite::Whole(std::move(texture));
}

} // namespace Ossel
