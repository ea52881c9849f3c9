/*
 * Decodes a picture's file and keeps the last result for the next request.
 */
#include "screens/chat/cells/ChatPicture.h"

#include "platform/log/Log.h"

#include <cstdint>
#include <span>

namespace Ossel {

std::shared_ptr<Platform::Texture> ChatPicture::Decode(const CGData& data)
{
    // Compares the pointers, not the bytes; holding the pointer keeps its address from being
    // reused by another file.
    if (data.Texture == m_Bytes) {
        return m_Texture;
    }
    // Remembered before decoding, so a file that failed gives null again without a second attempt
    // or warning.
    m_Bytes = data.Texture;
    m_Texture.reset();
    if (data.Texture != nullptr) {
        std::string error;
        const auto& bytes = *data.Texture;
        m_Texture = Platform::Texture::FromEncoded(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &error);
        if (m_Texture == nullptr) {
            Platform::Log::Warning("chat: picture {} does not decode: {}", data.CGID, error);
        }
    }
    return m_Texture;
}

} // namespace Ossel
