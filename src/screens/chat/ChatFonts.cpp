/*
 * Picks the chat's fonts by role, asking for the display language at each call, so no font is
 * cached here across a language switch.
 */
#include "screens/chat/ChatFonts.h"

#include "ui/DisplayLanguage.h"
#include "ui/PanelFonts.h"

namespace Ossel {

std::shared_ptr<Platform::Font> ChatPrintFont() { return PanelFont(FontRole::Print, DisplayLanguage()); }

std::shared_ptr<Platform::Font> ChatHandwritingFont() { return PanelFont(FontRole::Handwriting, DisplayLanguage()); }

std::shared_ptr<Platform::Font> ChatRuneFont() { return PanelFont(FontRole::Rune, DisplayLanguage()); }

// Only a missing font is filled in; a text that has one keeps it, whatever the language is now.
void SetChatText(Platform::Text& text, const std::string& value)
{
    if (text.GetFont() == nullptr) {
        if (auto font = ChatPrintFont()) {
            text.SetFont(std::move(font));
        }
    }
    text.SetText(value);
}

void GivePrintFontWhereMissing(Platform::GameObject& root) { GivePrintFontWhereMissing(root, DisplayLanguage()); }

} // namespace Ossel
