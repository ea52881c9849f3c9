#pragma once

// BundleTexture: what a bundle carries as its first asset (one asset per
// bundle in this game), as bytes or decoded into a texture.

#include "platform/bundles/AssetBundle.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace Ossel {

// The first asset's bytes, sharing the bundle's storage rather than copying
// a font's megabytes; null when the bundle is missing or empty.
std::shared_ptr<const std::string> FirstAssetBytes(const std::shared_ptr<const Platform::AssetBundle>& bundle);

// Null when the bundle is missing, empty or its first asset does not decode
// (logged with the bundle's name, as is a picture over the size limit).
std::shared_ptr<Platform::Texture> FirstTexture(const Platform::AssetBundle* bundle);

} // namespace Ossel
