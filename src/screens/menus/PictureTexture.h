#pragma once

// The texture of a story picture, decoded from the bytes the picture
// collection holds; null (logged) when there are none or they do not decode.

#include "platform/render/Texture.h"
#include "runtime/bundles/CGMaster.h"

#include <memory>

namespace Ossel {

std::shared_ptr<Platform::Texture> DecodePicture(const CGData& data);

} // namespace Ossel
