#pragma once

#include <string>
#include <string_view>

namespace Platform {

// UTF-8 and character classes for text layout, through utf8proc.
namespace Unicode {

// Decodes UTF-8; invalid bytes become U+FFFD so broken text still shows.
std::u32string Decode(std::string_view utf8);
// Encodes code points as UTF-8.
std::string Encode(std::u32string_view text);
// The general category is punctuation (\p{P}).
bool IsPunctuation(char32_t c);
// White space that separates words (\p{Zs}, tab).
bool IsSpace(char32_t c);
// Scripts written without spaces, where a line may break between any two
// characters: Han, kana, Hangul, CJK punctuation and full-width forms.
bool IsCjk(char32_t c);

} // namespace Unicode
} // namespace Platform
