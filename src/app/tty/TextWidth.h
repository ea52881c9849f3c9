#pragma once

// How much room text takes in a terminal: columns per character (two for
// the wide Han, kana and Hangul forms, none for combining marks and
// controls) and the breaking of a text into lines of a given width. Spaced
// scripts break at spaces; a word longer than the line, and any run of wide
// characters, breaks between characters. Punctuation that may not begin a
// line ("。", "、", "!") stays on the line before, as in the window.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Ossel::Tty {

// Columns of one code point.
int CharacterWidth(char32_t c);
// Columns of a UTF-8 text (no line breaks assumed).
std::size_t TextWidth(std::string_view utf8);
// The text broken into lines of at most `columns` columns (at least one
// character each); line feeds in the text end lines; trailing spaces of a
// broken line are dropped. An empty text is one empty line.
std::vector<std::string> Wrap(std::string_view utf8, std::size_t columns);

} // namespace Ossel::Tty
