#pragma once

#include <memory>

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/render/Texture.h"

namespace Platform {

// A picture cut from a texture: the pixel rectangle it covers (origin top-left
// of the texture) and its pivot as a fraction of that rectangle (0, 0 is the
// lower-left corner). Images draw sprites; a sprite of a whole picture is
// Sprite::Whole(texture).
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect pixels;
    Vector2 pivot{0.5f, 0.5f};

    // The whole texture as a sprite with the given pivot.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0.5f})
    {
        auto sprite = std::make_shared<Sprite>();
        const float w = texture ? static_cast<float>(texture->Width()) : 0.0f;
        const float h = texture ? static_cast<float>(texture->Height()) : 0.0f;
        sprite->texture = std::move(texture);
        sprite->pixels = {0, 0, w, h};
        sprite->pivot = pivot;
        return sprite;
    }
};

} // namespace Platform
