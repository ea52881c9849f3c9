#pragma once

// How many lines a chat text takes in a bubble, worked out from font
// advances instead of laying the text out, so that a list of thousands of
// messages can size its cells at reload. Used by the message cells and the
// in-app banners, which measure at font size 45 in the print font, and by the
// fantasy bubbles (size 50, handwriting).

#include "platform/text/Font.h"
#include "runtime/language/SystemLanguage.h"

#include <string>

namespace Ossel {

// English, French and German wrap at words; every other language wraps
// between any two characters.
bool WrapsAtWords(SystemLanguage language);

// The line count of `text` in `availableWidth` canvas units (at least 1).
// Word wrapping adds each word's width at a space or at the end of the text
// and starts a new line when the sum passes the width, so a single word wider
// than the line counts as two lines however wide it is. Character wrapping
// starts a new line with the character that passed the width.
int ChatLineCount(const std::string& text, float availableWidth, Platform::Font& font, bool wordWrap,
                  float fontSize = 45.0f);

} // namespace Ossel
