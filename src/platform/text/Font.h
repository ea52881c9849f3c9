#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/GlyphAtlas.h"

namespace Platform {

// Bold and italic are synthesised from the regular outline (emboldening and a
// shear) when a font has no face of its own for them.
enum class FontStyle : std::uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };
constexpr bool IsBoldStyle(FontStyle s) { return (static_cast<int>(s) & 1) != 0; }
constexpr bool IsItalicStyle(FontStyle s) { return (static_cast<int>(s) & 2) != 0; }

// What a character looks like at one size and style: its advance and its
// bitmap's place in the atlas, in canvas units relative to the pen on the baseline.
struct CharacterInfo {
    float advance = 0;
    float bearingX = 0; // left edge of the bitmap from the pen
    float bearingY = 0; // top edge of the bitmap above the baseline
    float width = 0, height = 0;
    AtlasRect atlas;
};

// One shaped glyph of a run (HarfBuzz output): glyph id, advance and offset in
// canvas units, and the index of the first character of its cluster.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    float advance = 0;
    float offsetX = 0, offsetY = 0;
    std::uint32_t cluster = 0;
};

// A font loaded from bytes (an asset bundle or a file), shaped with HarfBuzz and
// rasterised with FreeType into a glyph atlas. Sizes are in canvas units (one
// unit is one pixel of the reference canvas). Fallback fonts supply characters
// this font lacks (a Latin font with a CJK fallback). Main thread only.
class Font {
public:
    // Loads a face from font bytes (TTF, OTF, TTC); null with `error` set when
    // FreeType cannot read them. `faceIndex` picks a face of a collection.
    static std::shared_ptr<Font> FromBytes(std::vector<std::uint8_t> bytes, std::string name, std::string* error,
                                           int faceIndex = 0, std::shared_ptr<GlyphAtlas> atlas = GlyphAtlas::Shared());
    // The same on bytes shared with their owner (a loaded bundle): the font keeps
    // them alive and reads them in place, never copying them.
    static std::shared_ptr<Font> FromBytes(std::shared_ptr<const std::string> bytes, std::string name,
                                           std::string* error, int faceIndex = 0,
                                           std::shared_ptr<GlyphAtlas> atlas = GlyphAtlas::Shared());
    // Reads a font file from disk (tests, the gallery); null with `error` on failure.
    static std::shared_ptr<Font> FromFile(const std::string& path, std::string* error);
    ~Font();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name_; }

    // Fonts asked, in order, for characters this one has no glyph for.
    // A changed chain forgets the characters prepared through the old one.
    void SetFallbacks(std::vector<std::shared_ptr<Font>> fallbacks);
    const std::vector<std::shared_ptr<Font>>& Fallbacks() const { return fallbacks_; }

    // True when the face has a glyph for the character.
    bool HasCharacter(char32_t c) const;
    // The font of this chain (this, then fallbacks) that has the character; this font when none has it.
    const Font& FontFor(char32_t c) const;

    // Rasterises every character of the text at that size and style into the atlas,
    // so that GetCharacterInfo answers for them.
    void RequestCharactersInTexture(std::u32string_view text, float size, FontStyle style);
    void RequestCharactersInTexture(std::string_view utf8, float size, FontStyle style = FontStyle::Normal);
    // The metrics of a prepared character (through fallbacks); false when it was not
    // prepared at that size and style.
    bool GetCharacterInfo(char32_t c, float size, FontStyle style, CharacterInfo& out) const;

    // Shapes characters of one size and style with this face (no fallback).
    void Shape(std::u32string_view text, float size, FontStyle style, std::vector<ShapedGlyph>& out) const;
    // The bitmap of a glyph, rasterised on first use; false when the atlas is full.
    bool Glyph(std::uint32_t glyph, float size, FontStyle style, CharacterInfo& out) const;

    // Vertical metrics at a size, canvas units.
    float Ascender(float size) const;
    float Descender(float size) const; // negative below the baseline
    float LineHeight(float size) const;

    const std::shared_ptr<GlyphAtlas>& Atlas() const { return atlas_; }

private:
    Font() = default;
    void SetSize(float size) const;
    static std::uint64_t Key(std::uint32_t glyph, float size, FontStyle style);

    struct Handles;
    std::unique_ptr<Handles> handles_;
    std::shared_ptr<const std::string> bytes_;
    std::string name_;
    std::shared_ptr<GlyphAtlas> atlas_;
    std::vector<std::shared_ptr<Font>> fallbacks_;
    mutable std::unordered_map<std::uint64_t, CharacterInfo> glyphs_;
    mutable std::unordered_map<std::uint64_t, CharacterInfo> characters_;
    mutable int currentSize_ = -1;
};

} // namespace Platform
