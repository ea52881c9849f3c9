#include "screens/chat/ChatFonts.h"

#include "runtime/language/LanguageMaster.h"
#include "ui/PanelFonts.h"

namespace Ossel {

namespace {
SystemLanguage ChatLanguage()
{
    auto* languages = LanguageMaster::Existing();
    return languages != nullptr ? languages->Language : SystemLanguage::English;
}
} // namespace

std::shared_ptr<Platform::Font> ChatPrintFont() { return PanelFont(FontRole::Print, ChatLanguage()); }

std::shared_ptr<Platform::Font> ChatHandwritingFont() { return PanelFont(FontRole::Handwriting, ChatLanguage()); }

std::shared_ptr<Platform::Font> ChatRuneFont() { return PanelFont(FontRole::Rune, ChatLanguage()); }

void SetChatText(Platform::Text& text, const std::string& value)
{
    if (text.GetFont() == nullptr) {
        if (auto font = ChatPrintFont()) {
            text.SetFont(std::move(font));
        }
    }
    text.SetText(value);
}

void GivePrintFontWhereMissing(Platform::GameObject& root) { GivePrintFontWhereMissing(root, ChatLanguage()); }

} // namespace Ossel
