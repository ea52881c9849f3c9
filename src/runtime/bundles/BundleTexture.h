#pragma once

// BundleTexture: the picture a sprite or picture bundle carries as its first
// asset, decoded into a texture.

#include "platform/render/Texture.h"
#include "runtime/core/PlatformServices.h"

#include <memory>

namespace Ossel {

// Null when the bundle is missing, empty or its first asset does not decode.
std::shared_ptr<Platform::Texture> FirstTexture(const AssetBundle* bundle);

} // namespace Ossel
