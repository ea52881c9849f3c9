#include "screens/chat/BundleSprite.h"

#include "platform/log/Log.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <span>

namespace Ossel {

std::string SpriteBundleName(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::shared_ptr<Platform::Sprite> SpriteFromBundle(const std::shared_ptr<AssetBundle>& bundle)
{
    std::shared_ptr<Platform::Texture> texture;
    if (bundle != nullptr && !bundle->Assets.empty() && bundle->Assets.front() != nullptr) {
        const auto& bytes = *bundle->Assets.front();
        texture = Platform::Texture::FromEncoded(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
    if (texture == nullptr) {
        Platform::Log::Warning("Fail to load Sprite");
        return nullptr;
    }
    return Platform::Sprite::Whole(std::move(texture));
}

} // namespace Ossel
