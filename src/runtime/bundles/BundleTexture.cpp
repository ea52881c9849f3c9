#include "runtime/bundles/BundleTexture.h"

#include <cstdint>
#include <span>

namespace Ossel {

std::shared_ptr<const std::string> FirstAssetBytes(const std::shared_ptr<const Platform::AssetBundle>& bundle)
{
    const Platform::BundleAsset* first = bundle != nullptr ? bundle->First() : nullptr;
    if (first == nullptr) {
        return nullptr;
    }
    return {bundle, &first->bytes};
}

std::shared_ptr<Platform::Texture> FirstTexture(const Platform::AssetBundle* bundle)
{
    const Platform::BundleAsset* first = bundle != nullptr ? bundle->First() : nullptr;
    if (first == nullptr) {
        return nullptr;
    }
    const auto& bytes = first->bytes;
    return Platform::Texture::FromEncoded(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

} // namespace Ossel
