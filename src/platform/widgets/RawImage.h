#pragma once

#include <memory>

#include "platform/render/Texture.h"
#include "platform/widgets/Graphic.h"

namespace Platform {

// Draws a whole texture (a picture, a render image) over the object's
// rectangle; `uvRect` selects part of it (x, y, width, height in texture
// fractions, origin top-left).
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    const Rect& UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& rect) { uvRect_ = rect; }

    void Populate(UiDrawContext& context) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

} // namespace Platform
