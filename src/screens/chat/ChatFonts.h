#pragma once

// The fonts of the chat's texts in the display language (the panels' shared
// fonts). The font bundles arrive a few frames after start-up, so a text may
// be shown before its font exists; it gets one the next time it is written.

#include "platform/scene/GameObject.h"
#include "platform/text/Font.h"
#include "platform/widgets/Text.h"

#include <memory>

namespace Ossel {

// The print font of the display language; null while its bundle is loading.
std::shared_ptr<Platform::Font> ChatPrintFont();
// The handwriting font of the display language; null while loading.
std::shared_ptr<Platform::Font> ChatHandwritingFont();
// The rune face of the display language; null while loading.
std::shared_ptr<Platform::Font> ChatRuneFont();

// Writes the text, giving the widget the print font when it has none.
void SetChatText(Platform::Text& text, const std::string& value);
// Gives the print font to every text under the object that has none.
void GivePrintFontWhereMissing(Platform::GameObject& root);

} // namespace Ossel
