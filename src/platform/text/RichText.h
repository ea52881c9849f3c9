#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace Platform {

// One stretch of text with the same look after rich-text tags are applied.
struct TextRun {
    std::u32string text;
    float size = 0; // font size in canvas units
    bool bold = false;
    bool italic = false;
    std::optional<Color> color; // nullopt: the widget's colour
};

// Parses the rich-text tags of the text widget: <b>, <i>, <size=N>,
// <color=#RRGGBB> and <color=#RRGGBBAA>, each closed by its end tag and freely
// nested. A tag that is not one of these (or is malformed, or closes a tag that
// is not open) is shown as text, as are unmatched '<'. Unclosed tags last to the
// end of the text.
class RichText {
public:
    // Splits text into runs starting from the widget's size and style; with
    // `richText` false the whole text is one run, tags included.
    static std::vector<TextRun> Parse(std::string_view utf8, float baseSize, bool baseBold, bool baseItalic,
                                      bool richText = true);
    // The text without its recognised tags (what a reader sees).
    static std::string StripTags(std::string_view utf8);
    // For each shown character, its code point index in the decoded text
    // (the identity when `richText` is false).
    static std::vector<std::size_t> SourceIndices(std::string_view utf8, bool richText = true);
};

} // namespace Platform
