#pragma once

// The fantasy look's runes in a terminal: the window draws rune messages in
// a rune font, which maps the Latin letters to runic shapes. Here the same
// letters become the runes of the Unicode Runic block, so the line still
// looks like runes; "/plain" gives the text itself.

#include <string>
#include <string_view>

namespace Ossel::Tty {

// Latin letters (either case) as runes; everything else unchanged.
std::string ToRunes(std::string_view utf8);

} // namespace Ossel::Tty
