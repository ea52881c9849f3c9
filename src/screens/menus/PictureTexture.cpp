/*
 * Turns the encoded bytes of a story picture into a texture, logging the picture's id on failure
 * so that callers need only check for null.
 */
#include "screens/menus/PictureTexture.h"

#include "platform/log/Log.h"

#include <cstdint>
#include <span>
#include <string>

namespace Ossel {

std::shared_ptr<Platform::Texture> DecodePicture(const CGData& data)
{
    if (data.Texture == nullptr) {
        Platform::Log::Warning("album: picture {} has no image", data.CGID);
        return nullptr;
    }
    std::string error;
    // The bytes are viewed in place, not copied, for the decoder's input.
    const auto& bytes = *data.Texture;
    auto texture = Platform::Texture::FromEncoded(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &error);
    if (texture == nullptr) {
        Platform::Log::Warning("album: picture {} does not decode: {}", data.CGID, error);
    }
    return texture;
}

} // namespace Ossel
