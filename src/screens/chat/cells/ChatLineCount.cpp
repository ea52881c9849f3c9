/*
 * Estimates how many lines a text fills by adding up glyph advances in a single pass, breaking
 * either at characters or at words.
 */
#include "screens/chat/cells/ChatLineCount.h"

#include "platform/text/Unicode.h"

namespace Ossel {

bool WrapsAtWords(SystemLanguage language)
{
    return language == SystemLanguage::English || language == SystemLanguage::French ||
           language == SystemLanguage::German;
}

int ChatLineCount(const std::string& text, float availableWidth, Platform::Font& font, bool wordWrap, float fontSize)
{
    const std::u32string chars = Platform::Unicode::Decode(text);
    // Requested before the lookups so that the font has the glyphs ready; one it still cannot
    // supply counts as zero width.
    font.RequestCharactersInTexture(std::u32string_view(chars), fontSize, Platform::FontStyle::Normal);
    auto advance = [&font, fontSize](char32_t c) {
        Platform::CharacterInfo info;
        return font.GetCharacterInfo(c, fontSize, Platform::FontStyle::Normal, info) ? info.advance : 0.0f;
    };
    int count = 1;
    float line = 0.0f;
    float word = 0.0f;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const float width = advance(chars[i]);
        if (!wordWrap) {
            line += width;
            // At width 100 with characters of 45, the third brings the sum to 135 and opens line
            // two with 45.
            if (line > availableWidth) {
                ++count;
                line = width;
            }
            continue;
        }
        word += width;
        // The space counts towards its word: at width 100, words of 60 and 50 sum to 110, so the
        // second starts a new line at 50.
        if (chars[i] == U' ' || i + 1 == chars.size()) {
            line += word;
            if (line > availableWidth) {
                ++count;
                line = word;
            }
            word = 0.0f;
        }
    }
    return count;
}

} // namespace Ossel
