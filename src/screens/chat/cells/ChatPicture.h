#pragma once

// The decoded picture of a chat bubble. Views are reused, and a reused view
// often shows the same picture again, so the file is decoded once per view
// and picture.

#include "platform/render/Texture.h"
#include "runtime/bundles/CGMaster.h"

#include <memory>
#include <string>

namespace Ossel {

class ChatPicture {
public:
    // The picture's texture; null (logged) when its file does not decode.
    std::shared_ptr<Platform::Texture> Decode(const CGData& data);

private:
    std::shared_ptr<const std::string> m_Bytes;
    std::shared_ptr<Platform::Texture> m_Texture;
};

} // namespace Ossel
