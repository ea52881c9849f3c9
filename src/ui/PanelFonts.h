#pragma once

// The fonts of a language as the panels' text widgets draw them: print,
// handwriting and the rune face. The language manager's font is used once
// its bundle arrived; before that (the notice and the splashes appear before
// the managers start) the font bundle is read directly. Fonts are made once
// per loaded font file and shared.

#include "platform/scene/GameObject.h"
#include "platform/text/Font.h"
#include "platform/widgets/Text.h"
#include "runtime/language/SystemLanguage.h"

#include <memory>
#include <string>

namespace Ossel {

enum class FontRole { Print, Handwriting, Rune };

// The font of the role in the language; null (logged once) when no font
// file can be had.
std::shared_ptr<Platform::Font> PanelFont(FontRole role, SystemLanguage language);
std::shared_ptr<Platform::Font> PrintFont(SystemLanguage language);

// The role a template names by "Print", "Handwriting" or "Rune"; false for
// any other name.
bool FontRoleNamed(const std::string& name, FontRole& role);

// Gives the text the print font of the language; a text keeps its font when
// there is none.
void GivePrintFont(Platform::Text& text, SystemLanguage language);

// Gives the print font to every text under the object that has none (a
// template may name a font the game does not know).
void GivePrintFontWhereMissing(Platform::GameObject& root, SystemLanguage language);

} // namespace Ossel
