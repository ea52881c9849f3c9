#include "platform/widgets/RawImage.h"

namespace Platform {

void RawImage::Populate(UiDrawContext& context)
{
    // Without a texture a raw image shows nothing: a missing picture degrades to empty.
    if (!texture_) return;
    EmitQuad(context, context.placement.local, uvRect_.x, uvRect_.y, uvRect_.x + uvRect_.width,
             uvRect_.y + uvRect_.height, GetColor(), texture_.get());
}

} // namespace Platform
