/*
 * Draws two nested frames around a rectangle, each made of four plain quads that use the white
 * texel of the shared glyph atlas.
 */
#include "platform/render/FocusRing.h"

#include "platform/render/DrawList.h"
#include "platform/text/GlyphAtlas.h"

namespace Platform {
namespace {

void Band(const Rect& outer, float width, const Color& color, DrawList& list)
{
    const GlyphAtlas& atlas = *GlyphAtlas::Shared();
    const float u = atlas.WhiteU(), v = atlas.WhiteV();
    const std::array<float, 8> uvs{u, v, u, v, u, v, u, v};
    auto quad = [&](float x0, float y0, float x1, float y1) {
        list.AddQuad({x0, y0, x0, y1, x1, y1, x1, y0}, uvs, color, atlas.Image().get(), nullptr);
    };
    const float x0 = outer.x, y0 = outer.y, x1 = outer.x + outer.width, y1 = outer.y + outer.height;
    // Top and bottom take the full width and the sides fit between them, so no corner is covered
    // twice.
    quad(x0, y1 - width, x1, y1);
    quad(x0, y0, x1, y0 + width);
    quad(x0, y0 + width, x0 + width, y1 - width);
    quad(x1 - width, y0 + width, x1, y1 - width);
}

} // namespace

void FocusRing::Draw(const Rect& bounds, DrawList& list)
{
    // A 100 x 40 button gets an inner frame of 108 x 48 and an outer one of 116 x 56, so neither
    // band covers the button.
    const Rect inner{bounds.x - kBand, bounds.y - kBand, bounds.width + 2 * kBand, bounds.height + 2 * kBand};
    const Rect outer{inner.x - kBand, inner.y - kBand, inner.width + 2 * kBand, inner.height + 2 * kBand};
    Band(outer, kBand, Color{0.05f, 0.05f, 0.1f, 1.0f}, list);
    Band(inner, kBand, Color{1.0f, 0.85f, 0.2f, 1.0f}, list);
}

} // namespace Platform
