#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/text/Font.h"

namespace Platform {

// Where a text block sits inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Wrap: lines break to fit the width. Overflow: lines run past it.
enum class HorizontalWrap { Wrap, Overflow };
// Truncate: lines that do not fit the height are dropped. Overflow: they show.
enum class VerticalWrap { Truncate, Overflow };

// How one text block is laid out.
struct TextSettings {
    const Font* font = nullptr;
    float fontSize = 45;
    FontStyle style = FontStyle::Normal;
    Color color{0, 0, 0, 1};
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    HorizontalWrap horizontal = HorizontalWrap::Wrap;
    VerticalWrap vertical = VerticalWrap::Truncate;
    float width = 0; // rectangle size in canvas units
    float height = 0;
    // Never start a wrapped line with a punctuation mark (\p{P}): the mark moves
    // down with the character before it.
    bool keepPunctuationOffLineStart = false;
};

// One glyph placed in the rectangle: its quad relative to the rectangle's
// lower-left corner (y up), its atlas pixels, its colour.
struct PlacedGlyph {
    float x0, y0, x1, y1;
    AtlasRect atlas;
    Color color;
    bool ownColor; // set by a <color> tag; otherwise the widget's colour applies
    const GlyphAtlas* atlasOwner;
};

// The result of a layout.
struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    // Index of each line's first character among the shown characters (tags
    // removed, line breaks counted), in line order.
    std::vector<std::size_t> lineStarts;
    float preferredWidth = 0;  // widest line when nothing wraps
    float preferredHeight = 0; // height of all lines at the given width
};

// Lays rich text out with the font chain: shapes each run with HarfBuzz,
// breaks lines at spaces for Latin scripts and between any two characters of
// CJK scripts (a word longer than the line breaks between characters), honours
// explicit line breaks, aligns and truncates. Pure computation over the font;
// the atlas is filled as glyphs are first met.
class TextLayout {
public:
    static TextLayoutResult Build(std::string_view utf8, const TextSettings& settings);
};

} // namespace Platform
