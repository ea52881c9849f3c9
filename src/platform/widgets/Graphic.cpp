#include "platform/widgets/Graphic.h"

#include "platform/text/GlyphAtlas.h"

namespace Platform {

void Graphic::EmitQuad(UiDrawContext& context, const Rect& local, float u0, float v0, float u1, float v1,
                       const Color& color, const Texture* texture) const
{
    const Affine2D& m = context.placement.toCanvas;
    const Vector2 ll = m.Apply({local.x, local.y});
    const Vector2 ul = m.Apply({local.x, local.y + local.height});
    const Vector2 ur = m.Apply({local.x + local.width, local.y + local.height});
    const Vector2 lr = m.Apply({local.x + local.width, local.y});
    const Color tinted{color.r * stateTint_, color.g * stateTint_, color.b * stateTint_, color.a * context.alpha};
    if (!texture && !material_) {
        // Plain colour samples the atlas's opaque corner, sharing a batch with text.
        // (A material may read the texture coordinates, so it keeps the real ones.)
        const GlyphAtlas& atlas = *GlyphAtlas::Shared();
        const float u = atlas.WhiteU(), v = atlas.WhiteV();
        context.list.AddQuad({ll.x, ll.y, ul.x, ul.y, ur.x, ur.y, lr.x, lr.y}, {u, v, u, v, u, v, u, v}, tinted,
                             atlas.Image().get(), material_.get());
        return;
    }
    context.list.AddQuad({ll.x, ll.y, ul.x, ul.y, ur.x, ur.y, lr.x, lr.y}, {u0, v1, u0, v0, u1, v0, u1, v1}, tinted,
                         texture, material_.get());
}

} // namespace Platform
