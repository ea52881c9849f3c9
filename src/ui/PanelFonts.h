#pragma once

// The print font of a language as the panels' text widgets draw it. The language
// manager's font is used once its bundle arrived; before that (the notice and
// the splashes appear before the managers start) the font bundle is read
// directly. Fonts are made once per loaded font file and shared.

#include "platform/scene/GameObject.h"
#include "platform/text/Font.h"
#include "platform/widgets/Text.h"
#include "runtime/language/SystemLanguage.h"

#include <memory>

namespace Ossel {

// The print font of the language; null (logged once) when no font file can
// be had.
std::shared_ptr<Platform::Font> PrintFont(SystemLanguage language);

// Gives the text the print font of the language; a text keeps its font when
// there is none.
void GivePrintFont(Platform::Text& text, SystemLanguage language);

// Gives the print font to every text under the object that has none (a
// template may name a font the game does not know).
void GivePrintFontWhereMissing(Platform::GameObject& root, SystemLanguage language);

} // namespace Ossel
