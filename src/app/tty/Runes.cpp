/*
 * Replaces Latin letters with runes, working on decoded code points so that other characters pass
 * through whole.
 */
#include "app/tty/Runes.h"

#include "platform/text/Unicode.h"

namespace Ossel::Tty {

std::string ToRunes(std::string_view utf8)
{
    // Elder Futhark by sound, a to z.
    static constexpr char32_t kRunes[26] = {
        U'ᚨ', U'ᛒ', U'ᚲ', U'ᛞ', U'ᛖ', U'ᚠ', U'ᚷ', U'ᚺ', U'ᛁ', U'ᛃ', U'ᚲ', U'ᛚ', U'ᛗ',
        U'ᚾ', U'ᛟ', U'ᛈ', U'ᚲ', U'ᚱ', U'ᛊ', U'ᛏ', U'ᚢ', U'ᚹ', U'ᚹ', U'ᛉ', U'ᛇ', U'ᛉ',
    };
    std::u32string text = Platform::Unicode::Decode(utf8);
    for (auto& c : text) {
        if (c >= U'a' && c <= U'z') {
            // Some letters share a rune (c, k and q; v and w; x and z), so the text cannot be read
            // back from the runes.
            c = kRunes[c - U'a'];
        } else if (c >= U'A' && c <= U'Z') {
            c = kRunes[c - U'A'];
        }
    }
    return Platform::Unicode::Encode(text);
}

} // namespace Ossel::Tty
