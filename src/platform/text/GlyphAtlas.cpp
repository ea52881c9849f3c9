/*
 * Packs glyph bitmaps left to right into shelves of a square alpha texture. Add asks Place for a
 * spot, doubles the texture until one is found or the limit is reached, then copies the rows in
 * and marks the texture dirty.
 */
#include "platform/text/GlyphAtlas.h"

#include <cstring>

namespace Platform {
namespace {
// Empty pixels around each glyph so linear filtering never bleeds neighbours in.
constexpr int kPadding = 1;
} // namespace

GlyphAtlas::GlyphAtlas(int initialSize, int maxSize)
    : texture_(std::make_shared<Texture>(initialSize, initialSize, Texture::Format::Alpha8)), maxSize_(maxSize)
{
    const std::uint8_t opaque[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    AtlasRect white;
    // The first block lands at (0, 0), so its centre is at pixel 2, which WhiteU and WhiteV rely
    // on.
    Add(4, 4, opaque, 4, white);
}

const std::shared_ptr<GlyphAtlas>& GlyphAtlas::Shared()
{
    static const std::shared_ptr<GlyphAtlas> atlas = std::make_shared<GlyphAtlas>();
    return atlas;
}

bool GlyphAtlas::Place(int width, int height, AtlasRect& out)
{
    const int size = texture_->Width();
    const int w = width + kPadding;
    const int h = height + kPadding;
    // A full row closes the shelf, and the next starts below its tallest glyph. At size 512 with
    // shelfX_ 500, an 11-pixel glyph plus padding still fits exactly.
    if (shelfX_ + w > size) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (w > size || shelfY_ + h > texture_->Height()) return false;
    out = {shelfX_, shelfY_, width, height};
    shelfX_ += w;
    if (h > shelfHeight_) shelfHeight_ = h;
    return true;
}

bool GlyphAtlas::Add(int width, int height, const std::uint8_t* rows, int pitch, AtlasRect& out)
{
    while (!Place(width, height, out)) {
        const int size = texture_->Width();
        // From 512 with a limit of 8192, at most four doublings are possible.
        if (size * 2 > maxSize_) return false;
        // Doubling both sides keeps every placed glyph at its pixel position; the
        // shelves continue below the old content.
        texture_->Resize(size * 2, size * 2);
        ++generation_;
    }
    auto& pixels = texture_->Pixels();
    const int stride = texture_->Width();
    for (int y = 0; y < height; ++y)
        std::memcpy(&pixels[static_cast<std::size_t>(out.y + y) * stride + out.x],
                    rows + static_cast<std::ptrdiff_t>(y) * pitch, static_cast<std::size_t>(width));
    texture_->MarkDirty();
    return true;
}

} // namespace Platform
