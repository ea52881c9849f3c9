/*
 * Takes the first asset out of a bundle, either as its raw bytes, which go on sharing the bundle,
 * or decoded into a texture.
 */
#include "runtime/bundles/BundleTexture.h"

#include "platform/log/Log.h"

#include <cstdint>
#include <span>
#include <string>

namespace Ossel {

std::shared_ptr<const std::string> FirstAssetBytes(const std::shared_ptr<const Platform::AssetBundle>& bundle)
{
    const Platform::BundleAsset* first = bundle != nullptr ? bundle->First() : nullptr;
    if (first == nullptr) {
        return nullptr;
    }
    // The pointer aims at the asset's bytes but counts as an owner of the bundle, so the whole
    // bundle stays in memory until the last holder lets go.
    return {bundle, &first->bytes};
}

std::shared_ptr<Platform::Texture> FirstTexture(const Platform::AssetBundle* bundle)
{
    const Platform::BundleAsset* first = bundle != nullptr ? bundle->First() : nullptr;
    if (first == nullptr) {
        return nullptr;
    }
    const auto& bytes = first->bytes;
    std::string error;
    auto texture = Platform::Texture::FromEncoded(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &error);
    if (texture == nullptr) {
        Platform::Log::Error("bundles: [{}] picture not loaded: {}", bundle->Name(), error);
    }
    return texture;
}

} // namespace Ossel
