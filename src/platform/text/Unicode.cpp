/*
 * Converts text between UTF-8 and code points and sorts characters into the classes that line
 * breaking needs, holding no state between calls.
 */
#include "platform/text/Unicode.h"

#include <utf8proc.h>

namespace Platform::Unicode {

std::u32string Decode(std::string_view utf8)
{
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound and the loop never
    // reallocates.
    out.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(utf8.size());
    while (left > 0) {
        utf8proc_int32_t cp = 0;
        utf8proc_ssize_t used = utf8proc_iterate(bytes, left, &cp);
        // Skipping exactly one byte after an error guarantees progress and lets decoding resume at
        // the next valid byte: 'a', 0xFF, 'b' gives 'a', U+FFFD, 'b'.
        if (used <= 0) {
            out.push_back(U'\uFFFD');
            used = 1;
        } else {
            out.push_back(static_cast<char32_t>(cp));
        }
        bytes += used;
        left -= used;
    }
    return out;
}

std::string Encode(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Four bytes hold the longest UTF-8 sequence.
    utf8proc_uint8_t buffer[4];
    for (char32_t c : text) {
        const utf8proc_ssize_t n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(c), buffer);
        out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
    }
    return out;
}

bool IsPunctuation(char32_t c)
{
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_PC:
    case UTF8PROC_CATEGORY_PD:
    case UTF8PROC_CATEGORY_PS:
    case UTF8PROC_CATEGORY_PE:
    case UTF8PROC_CATEGORY_PI:
    case UTF8PROC_CATEGORY_PF:
    case UTF8PROC_CATEGORY_PO:
        return true;
    default:
        return false;
    }
}

bool IsSpace(char32_t c)
{
    // Tab is a control character, outside category Zs, so it needs its own test; a line feed is
    // not a space here.
    return c == U'\t' || utf8proc_category(static_cast<utf8proc_int32_t>(c)) == UTF8PROC_CATEGORY_ZS;
}

// The classes overlap: the ideographic space U+3000 passes both this test and IsSpace.
bool IsCjk(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || // radicals, CJK punctuation, kana, Han
           (c >= 0xAC00 && c <= 0xD7AF) || // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) || // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) || // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF); // Han extensions
}

} // namespace Platform::Unicode
