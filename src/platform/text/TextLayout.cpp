/*
 * Lays out text in a box and returns positioned glyph quads with line and preferred-size figures.
 * Build first turns the rich-text runs into a flat list of characters and shapes each stretch that
 * shares a font and style, adding glyph advances to the characters that own them. Lines are then
 * cut on those advances alone, with no reshaping. Last, the lines are stacked from the top down
 * and their glyphs placed along the baseline. Coordinates start at the bottom left of the box,
 * with y growing upwards.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text/RichText.h"
#include "platform/text/Unicode.h"

namespace Platform {
namespace {

// A character owns the glyphs [firstGlyph, firstGlyph + glyphCount) of the shared list. When
// several characters form one cluster, the first holds all glyphs and the whole advance, and the
// rest keep zero.
struct Char {
    char32_t code;
    float advance = 0;
    float size;
    Color color;
    bool ownColor;
    const Font* font;
    FontStyle style;
    std::uint32_t firstGlyph = 0, glyphCount = 0;
};

struct Line {
    std::size_t begin, end; // characters [begin, end)
    float width;
    float size; // largest font size on the line
};

// The bits match FontStyle's values: bold 1, italic 2, both 3.
FontStyle StyleOf(bool bold, bool italic) { return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0)); }

// A break falls after a run of spaces, not inside it, and on either side of a CJK character unless
// a space follows. With keepPunctuation set, punctuation is never moved to a new line's start.
bool MayBreakBefore(const std::vector<Char>& chars, std::size_t i, bool keepPunctuation)
{
    if (i == 0) return false;
    const char32_t prev = chars[i - 1].code;
    const char32_t cur = chars[i].code;
    if (keepPunctuation && Unicode::IsPunctuation(cur)) return false;
    if (Unicode::IsSpace(prev) && !Unicode::IsSpace(cur)) return true;
    return (Unicode::IsCjk(prev) || Unicode::IsCjk(cur)) && !Unicode::IsSpace(cur);
}

} // namespace

TextLayoutResult TextLayout::Build(std::string_view utf8, const TextSettings& s)
{
    TextLayoutResult result;
    if (!s.font || utf8.empty()) return result;

    // Characters with their look, then shaped per stretch of one font and style.
    std::vector<Char> chars;
    std::vector<ShapedGlyph> glyphs;
    std::vector<const Font*> glyphFonts;
    const auto runs = RichText::Parse(utf8, s.fontSize, IsBoldStyle(s.style), IsItalicStyle(s.style), s.richText);
    std::vector<ShapedGlyph> shaped;
    for (const TextRun& run : runs) {
        const FontStyle style = StyleOf(run.bold, run.italic);
        const Color color = run.color ? *run.color : s.color;
        std::size_t i = 0;
        while (i < run.text.size()) {
            const Font* font = &s.font->FontFor(run.text[i]);
            std::size_t j = i + 1;
            // A newline is a stretch of its own and is never shaped, so it has no glyphs and no
            // advance.
            while (j < run.text.size() && run.text[j] != U'\n' && run.text[i] != U'\n' &&
                   &s.font->FontFor(run.text[j]) == font)
                ++j;
            const std::size_t base = chars.size();
            for (std::size_t k = i; k < j; ++k)
                chars.push_back({run.text[k], 0, run.size, color, run.color.has_value(), font, style});
            if (run.text[i] != U'\n') {
                shaped.clear();
                font->Shape(std::u32string_view(run.text).substr(i, j - i), run.size, style, shaped);
                for (const ShapedGlyph& g : shaped) {
                    // Clusters count from the stretch's start, hence the added base; the clamp
                    // keeps the index inside the stretch. If "fi" becomes one glyph with cluster
                    // 0, the 'f' owns it.
                    Char& owner = chars[base + std::min<std::size_t>(g.cluster, j - i - 1)];
                    if (owner.glyphCount == 0) owner.firstGlyph = static_cast<std::uint32_t>(glyphs.size());
                    // Glyphs of one cluster are contiguous in HarfBuzz's output.
                    ++owner.glyphCount;
                    owner.advance += g.advance;
                    glyphs.push_back(g);
                    glyphFonts.push_back(font);
                }
            }
            i = j;
        }
    }

    // Line breaking.
    const bool wrap = s.horizontal == HorizontalWrap::Wrap && s.width > 0;
    // With an infinite limit the overflow test is never true, so only newlines end a line.
    const float limit = wrap ? s.width : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    auto lineWidth = [&](std::size_t b, std::size_t e) {
        // Spaces at the end of a wrapped line take no room.
        while (e > b && Unicode::IsSpace(chars[e - 1].code)) --e;
        float w = 0;
        for (std::size_t k = b; k < e; ++k) w += chars[k].advance;
        return w;
    };
    auto pushLine = [&](std::size_t b, std::size_t e) {
        float size = 0;
        for (std::size_t k = b; k < e; ++k) size = std::max(size, chars[k].size);
        // An empty line has no characters to measure. It takes the size of its own newline, or the
        // base size at the end of the text.
        if (size == 0) size = b < chars.size() ? chars[b].size : s.fontSize;
        lines.push_back({b, e, lineWidth(b, e), size});
    };
    std::size_t start = 0;
    float x = 0;
    std::size_t lastBreak = 0; // 0: none on this line
    float unwrappedWidth = 0, unwrappedLine = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i].code == U'\n') {
            pushLine(start, i);
            unwrappedWidth = std::max(unwrappedWidth, unwrappedLine);
            unwrappedLine = 0;
            start = i + 1;
            x = 0;
            lastBreak = 0;
            continue;
        }
        unwrappedLine += chars[i].advance;
        if (i > start && MayBreakBefore(chars, i, s.keepPunctuationOffLineStart)) lastBreak = i;
        // Spaces may hang past the edge, and the small tolerance absorbs float rounding in the
        // summed advances.
        const bool overflow = x + chars[i].advance > limit + 0.01f && !Unicode::IsSpace(chars[i].code);
        // Requiring i > start gives each wrapped line at least one character, even in a box
        // narrower than a glyph.
        if (overflow && i > start) {
            // Without a break point the word is split at i. With advances of 10 and a limit of 50,
            // "aaa bbb" overflows at index 5, is cut at 4, and x restarts at 10 for the 'b'
            // carried over.
            const std::size_t cut = lastBreak > start ? lastBreak : i;
            pushLine(start, cut);
            start = cut;
            lastBreak = 0;
            x = 0;
            for (std::size_t k = start; k < i; ++k) x += chars[k].advance;
        }
        x += chars[i].advance;
    }
    pushLine(start, chars.size());
    unwrappedWidth = std::max(unwrappedWidth, unwrappedLine);

    // Vertical placement: each line is as tall as its largest font.
    const Font& font = *s.font;
    std::vector<float> pitch(lines.size());
    float total = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // Spacing lies between lines, so the last goes without it: three lines of height 20 at
        // spacing 1.5 total 30 + 30 + 20 = 80.
        pitch[l] = font.LineHeight(lines[l].size) * (l + 1 < lines.size() ? s.lineSpacing : 1.0f);
        total += pitch[l];
    }
    // Both preferred sizes are taken before truncation, and the width ignores wrapping, so they
    // describe what the text asks for rather than what fits.
    result.preferredWidth = std::ceil(unwrappedWidth);
    result.preferredHeight = total;
    std::size_t shown = lines.size();
    if (s.vertical == VerticalWrap::Truncate && s.height > 0 && total > s.height + 0.5f) {
        float used = 0;
        shown = 0;
        // A line is tested at its plain height, so it can still be shown when only the spacing
        // below it would not fit.
        while (shown < lines.size() && used + font.LineHeight(lines[shown].size) <= s.height + 0.5f) {
            used += pitch[shown];
            ++shown;
        }
        total = used;
    }
    result.lineCount = static_cast<int>(lines.size());
    for (const Line& line : lines) result.lineStarts.push_back(line.begin);

    // The alignment value counts through a grid of three by three: 5 is row 1, column 2, the
    // middle right.
    const int row = static_cast<int>(s.alignment) / 3;
    const int column = static_cast<int>(s.alignment) % 3;
    // With a height of 100 and a total of 40, the text starts at 100 for the top row, 70 for the
    // middle and 40 for the bottom.
    float top = s.height;
    if (row == 1) top = s.height - (s.height - total) * 0.5f;
    if (row == 2) top = total;

    float lineTop = top;
    for (std::size_t l = 0; l < shown; ++l) {
        const Line& line = lines[l];
        const float baseline = lineTop - font.Ascender(line.size);
        float pen = column == 0 ? 0 : column == 1 ? (s.width - line.width) * 0.5f : s.width - line.width;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const Char& c = chars[k];
            for (std::uint32_t g = c.firstGlyph; g < c.firstGlyph + c.glyphCount; ++g) {
                const ShapedGlyph& sg = glyphs[g];
                CharacterInfo info;
                if (glyphFonts[g]->Glyph(sg.glyph, c.size, c.style, info) && info.width > 0) {
                    // Only the quad is snapped to whole pixels. The pen keeps its fraction, so
                    // rounding errors do not add up along the line.
                    const float gx = std::round(pen + sg.offsetX + info.bearingX);
                    const float gy = std::round(baseline + sg.offsetY + info.bearingY);
                    result.glyphs.push_back({gx, gy - info.height, gx + info.width, gy, info.atlas, c.color, c.ownColor,
                                             glyphFonts[g]->Atlas().get()});
                }
                // Advances even when no quad was added, which keeps spaces and undrawable glyphs
                // at their width.
                pen += sg.advance;
            }
        }
        lineTop -= pitch[l];
    }
    return result;
}

} // namespace Platform
