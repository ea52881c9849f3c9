#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/Texture.h"

namespace Platform {

// A pixel rectangle inside the atlas (origin top-left).
struct AtlasRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// One alpha texture that holds the rasterised glyphs of every font, packed in
// shelves (rows of similar height). When full it doubles in size keeping the
// glyphs where they are, so earlier pixel rectangles stay valid; texture
// coordinates must be computed from the current size (Generation() tells text
// meshes to rebuild). Sharing one atlas keeps mixed-language text in one batch.
class GlyphAtlas {
public:
    explicit GlyphAtlas(int initialSize = 512, int maxSize = 8192);

    // Reserves room for a glyph bitmap and copies its rows in (one byte per pixel,
    // `pitch` bytes per row). Returns false when the atlas is at its largest and full.
    bool Add(int width, int height, const std::uint8_t* rows, int pitch, AtlasRect& out);

    const std::shared_ptr<Texture>& Image() const { return texture_; }
    int Size() const { return texture_->Width(); }
    // Bumped when the atlas grows.
    int Generation() const { return generation_; }

    // Texture coordinates of the centre of a block of opaque pixels kept at the
    // atlas's corner: untextured quads draw with it, so they batch with text.
    float WhiteU() const { return 2.0f / static_cast<float>(Size()); }
    float WhiteV() const { return 2.0f / static_cast<float>(Size()); }

    // The atlas of the process (all fonts unless given their own).
    static const std::shared_ptr<GlyphAtlas>& Shared();

private:
    bool Place(int width, int height, AtlasRect& out);

    std::shared_ptr<Texture> texture_;
    int maxSize_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int generation_ = 0;
};

} // namespace Platform
