#include "runtime/bundles/BundleTexture.h"

#include <cstdint>
#include <span>

namespace Ossel {

std::shared_ptr<Platform::Texture> FirstTexture(const AssetBundle* bundle)
{
    if (bundle == nullptr || bundle->Assets.empty() || bundle->Assets.front() == nullptr) {
        return nullptr;
    }
    const auto& bytes = *bundle->Assets.front();
    return Platform::Texture::FromEncoded(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

} // namespace Ossel
