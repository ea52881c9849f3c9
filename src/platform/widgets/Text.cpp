/*
 * Turns a string into textured glyph quads through a cached layout. Setters store a value and mark
 * the three caches stale; nothing is laid out until LayoutFor is next asked for a result. Populate
 * and Layout share the drawn cache, while GetLayoutSizes measures through the two others. The
 * atlas generation belongs to a cache's key, so a changed atlas forces a rebuild even when no
 * setter ran.
 */
#include "platform/widgets/Text.h"

#include <limits>

#include "platform/log/Log.h"
#include "platform/render/ColorMath.h"
#include "platform/scene/GameObject.h"

namespace Platform {

Text::Text() { settings_.color = {1, 1, 1, 1}; }

void Text::SetText(std::string text)
{
    // Setting the same text again keeps the caches, so a caller may do it every frame without a
    // new layout.
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetFont(std::shared_ptr<Font> font)
{
    font_ = std::move(font);
    // The settings hold a bare pointer that font_ keeps alive, so the two must change together.
    settings_.font = font_.get();
    Invalidate();
}

void Text::SetFontSize(float size)
{
    settings_.fontSize = size;
    Invalidate();
}
void Text::SetFontStyle(FontStyle style)
{
    settings_.style = style;
    Invalidate();
}
void Text::SetAlignment(TextAnchor anchor)
{
    settings_.alignment = anchor;
    Invalidate();
}
void Text::SetLineSpacing(float spacing)
{
    settings_.lineSpacing = spacing;
    Invalidate();
}
void Text::SetSupportRichText(bool value)
{
    settings_.richText = value;
    Invalidate();
}
void Text::SetHorizontalOverflow(HorizontalWrap wrap)
{
    settings_.horizontal = wrap;
    Invalidate();
}
void Text::SetVerticalOverflow(VerticalWrap wrap)
{
    settings_.vertical = wrap;
    Invalidate();
}
void Text::SetKeepPunctuationOffLineStart(bool value)
{
    settings_.keepPunctuationOffLineStart = value;
    Invalidate();
}

void Text::Invalidate()
{
    // Only the flags fall; the old results stay in place until LayoutFor overwrites them.
    drawn_.valid = false;
    unwrapped_.valid = false;
    wrapped_.valid = false;
}

const TextLayoutResult& Text::LayoutFor(Cache& cache, float width, float height) const
{
    const int generation = font_ ? font_->Atlas()->Generation() : -1;
    // Exact comparison works for the unwrapped measure too, since infinity equals itself.
    if (cache.valid && width == cache.width && height == cache.height && generation == cache.generation)
        return cache.result;
    if (!font_) {
        if (!reportedNoFont_ && !text_.empty()) {
            Log::Warning("text: \"{}\" has no font; its text is not drawn", Object().Name());
            reportedNoFont_ = true;
        }
        // The empty result is cached like a real one, under generation -1.
        cache.result = {};
    } else {
        TextSettings s = settings_;
        s.width = width;
        s.height = height;
        cache.result = TextLayout::Build(text_, s);
    }
    // Laying out may grow the atlas; the cache is valid for the grown one.
    cache.generation = font_ ? font_->Atlas()->Generation() : -1;
    cache.width = width;
    cache.height = height;
    cache.valid = true;
    return cache.result;
}

const TextLayoutResult& Text::Layout() const
{
    const Rect r = Transform().LocalRect();
    return LayoutFor(drawn_, r.width, r.height);
}

int Text::LineCount() const { return Layout().lineCount; }

void Text::Populate(UiDrawContext& context)
{
    const Rect& local = context.placement.local;
    const TextLayoutResult& result = LayoutFor(drawn_, local.width, local.height);
    if (result.glyphs.empty() || !font_) return;
    for (const PlacedGlyph& g : result.glyphs) {
        // Fallback fonts may keep their glyphs in an atlas of their own.
        const GlyphAtlas& owner = g.atlasOwner ? *g.atlasOwner : *font_->Atlas();
        const Texture* atlas = owner.Image().get();
        // One size divides both axes, as the atlas is square: x = 256 in an atlas of 512 gives u =
        // 0.5.
        const float size = static_cast<float>(owner.Size());
        const Rect quad{local.x + g.x0, local.y + g.y0, g.x1 - g.x0, g.y1 - g.y0};
        const float u0 = static_cast<float>(g.atlas.x) / size;
        const float v0 = static_cast<float>(g.atlas.y) / size;
        const float u1 = static_cast<float>(g.atlas.x + g.atlas.width) / size;
        const float v1 = static_cast<float>(g.atlas.y + g.atlas.height) / size;
        // A glyph with its own colour ignores the widget's RGB but still fades with it: alpha 0.5
        // under a widget alpha of 0.5 gives 0.25.
        const Color tint = g.ownColor ? Color{g.color.r, g.color.g, g.color.b, g.color.a * GetColor().a} : GetColor();
        EmitQuad(context, quad, u0, v0, u1, v1, tint, atlas);
    }
}

LayoutSizes Text::GetLayoutSizes() const
{
    LayoutSizes sizes;
    const Rect r = Transform().LocalRect();
    // With infinite width no line reaches the wrapping limit.
    sizes.preferredWidth = LayoutFor(unwrapped_, std::numeric_limits<float>::infinity(), 0).preferredWidth;
    sizes.preferredHeight = LayoutFor(wrapped_, r.width, 0).preferredHeight;
    sizes.minWidth = 0;
    sizes.minHeight = 0;
    return sizes;
}

} // namespace Platform
