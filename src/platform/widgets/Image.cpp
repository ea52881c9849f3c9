/*
 * Draws a sprite, or a plain coloured rectangle without one, as a single quad. The rectangle is
 * first fitted to the sprite's aspect and then cut by the fill amount, so a partial fill is
 * measured on the fitted picture.
 */
#include "platform/widgets/Image.h"

#include <algorithm>

namespace Platform {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::Populate(UiDrawContext& context)
{
    Rect rect = context.placement.local;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    const Texture* texture = nullptr;
    if (sprite_ && sprite_->texture) {
        texture = sprite_->texture.get();
        const float tw = static_cast<float>(texture->Width());
        const float th = static_cast<float>(texture->Height());
        u0 = sprite_->pixels.x / tw;
        v0 = sprite_->pixels.y / th;
        u1 = (sprite_->pixels.x + sprite_->pixels.width) / tw;
        v1 = (sprite_->pixels.y + sprite_->pixels.height) / th;
        if (preserveAspect_ && sprite_->pixels.height > 0 && rect.height > 0) {
            const float aspect = sprite_->pixels.width / sprite_->pixels.height;
            // The rectangle is wider than the sprite, so width is trimmed and centred: a 200 x 100
            // sprite in 300 x 100 becomes 200 wide, moved right by 50.
            if (rect.width / rect.height > aspect) {
                const float w = rect.height * aspect;
                rect.x += (rect.width - w) * 0.5f;
                rect.width = w;
            } else {
                const float h = rect.width / aspect;
                rect.y += (rect.height - h) * 0.5f;
                rect.height = h;
            }
        }
    }
    if (type_ == Type::Filled) {
        if (fillAmount_ <= 0) return;
        // Texture coordinates shrink with the quad, so the picture is cut off at the right instead
        // of squeezed.
        if (fillMethod_ == FillMethod::Horizontal) {
            rect.width *= fillAmount_;
            u1 = u0 + (u1 - u0) * fillAmount_;
        } else {
            rect.height *= fillAmount_;
            // v0 is the top edge, so raising it keeps the bottom part: a fill of 0.25 over 0 to 1
            // starts at 0.75.
            v0 = v1 - (v1 - v0) * fillAmount_;
        }
    }
    EmitQuad(context, rect, u0, v0, u1, v1, GetColor(), texture);
}

LayoutSizes Image::GetLayoutSizes() const
{
    // The preferred size is the sprite's size in pixels, regardless of fill or aspect settings.
    LayoutSizes sizes;
    if (sprite_) {
        sizes.preferredWidth = sprite_->pixels.width;
        sizes.preferredHeight = sprite_->pixels.height;
    } else {
        sizes.preferredWidth = 0;
        sizes.preferredHeight = 0;
    }
    return sizes;
}

} // namespace Platform
