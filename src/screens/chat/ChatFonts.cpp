#include "screens/chat/ChatFonts.h"

#include "platform/log/Log.h"
#include "runtime/language/LanguageMaster.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Ossel {

namespace {
// Fonts made from the manager's font files, by file. The entry keeps its
// file alive so that its address never names another file.
std::shared_ptr<Platform::Font> FontOf(const FontAsset& bytes)
{
    if (bytes == nullptr) {
        return nullptr;
    }
    static std::map<const std::string*, std::pair<FontAsset, std::shared_ptr<Platform::Font>>> made;
    if (auto found = made.find(bytes.get()); found != made.end()) {
        return found->second.second;
    }
    std::string error;
    auto font = Platform::Font::FromBytes(std::vector<std::uint8_t>(bytes->begin(), bytes->end()), "chat", &error);
    if (font == nullptr) {
        Platform::Log::Error("chat: a font of the display language does not load: {}", error);
        return nullptr;
    }
    made[bytes.get()] = {bytes, font};
    return font;
}
} // namespace

std::shared_ptr<Platform::Font> ChatPrintFont()
{
    auto* languages = LanguageMaster::Existing();
    return languages != nullptr ? FontOf(languages->Print()) : nullptr;
}

std::shared_ptr<Platform::Font> ChatHandwritingFont()
{
    auto* languages = LanguageMaster::Existing();
    return languages != nullptr ? FontOf(languages->HandWriting()) : nullptr;
}

void SetChatText(Platform::Text& text, const std::string& value)
{
    if (text.GetFont() == nullptr) {
        if (auto font = ChatPrintFont()) {
            text.SetFont(std::move(font));
        }
    }
    text.SetText(value);
}

void GivePrintFontWhereMissing(const Platform::GameObject& root)
{
    auto font = ChatPrintFont();
    if (font == nullptr) {
        return;
    }
    for (auto* text : root.GetComponentsInChildren<Platform::Text>(true)) {
        if (text->GetFont() == nullptr) {
            text->SetFont(font);
        }
    }
}

} // namespace Ossel
