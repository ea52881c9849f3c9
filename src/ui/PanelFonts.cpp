#include "ui/PanelFonts.h"

#include "platform/log/Log.h"
#include "runtime/bundles/ABMaster.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/language/LanguageMaster.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Ossel {

namespace {
struct MadeFont {
    FontAsset Bytes;
    std::shared_ptr<Platform::Font> Font;
};

std::map<FontType, MadeFont>& Made()
{
    static std::map<FontType, MadeFont> made;
    return made;
}

FontType TypeOf(FontRole role, SystemLanguage language)
{
    switch (role) {
    case FontRole::Print:
        return LanguageMaster::PrintFont(language);
    case FontRole::Handwriting:
        return LanguageMaster::HandwritingFont(language);
    case FontRole::Rune:
        return FontType::Rune;
    }
    return LanguageMaster::PrintFont(language);
}

FontAsset ManagerFont(FontRole role, SystemLanguage language)
{
    auto* languages = LanguageMaster::Existing();
    if (languages == nullptr || LanguageMaster::Normalize(languages->Language) != LanguageMaster::Normalize(language)) {
        return nullptr;
    }
    switch (role) {
    case FontRole::Print:
        return languages->Print();
    case FontRole::Handwriting:
        return languages->HandWriting();
    case FontRole::Rune:
        return languages->Rune();
    }
    return nullptr;
}

FontAsset BundleFont(FontType type)
{
    auto* loader = PlatformServices::Get().Bundles;
    auto* bundles = ABMaster::Instance();
    if (loader == nullptr || bundles == nullptr) {
        return nullptr;
    }
    const auto bundle = loader->Load(bundles->BundlePath(LanguageMaster::FontBundle(type), ResourcesEnum::Font));
    if (bundle == nullptr || bundle->Assets.empty()) {
        return nullptr;
    }
    return bundle->Assets.front();
}
} // namespace

std::shared_ptr<Platform::Font> PanelFont(FontRole role, SystemLanguage language)
{
    const FontType type = TypeOf(role, language);
    auto& made = Made()[type];
    FontAsset bytes = ManagerFont(role, language);
    if (bytes != nullptr && bytes == made.Bytes) {
        return made.Font;
    }
    if (bytes == nullptr && made.Font != nullptr) {
        return made.Font;
    }
    if (bytes == nullptr) {
        bytes = BundleFont(type);
    }
    if (bytes == nullptr) {
        static std::set<FontType> reported;
        if (reported.insert(type).second) {
            Platform::Log::Warning("fonts: no font {} yet; texts keep their own font",
                                   LanguageMaster::FontBundle(type));
        }
        return nullptr;
    }
    std::string error;
    auto font = Platform::Font::FromBytes(std::vector<std::uint8_t>(bytes->begin(), bytes->end()),
                                          LanguageMaster::FontBundle(type), &error);
    if (font == nullptr) {
        Platform::Log::Error("fonts: font {} does not load: {}", LanguageMaster::FontBundle(type), error);
        return nullptr;
    }
    made = {bytes, font};
    return font;
}

std::shared_ptr<Platform::Font> PrintFont(SystemLanguage language) { return PanelFont(FontRole::Print, language); }

bool FontRoleNamed(const std::string& name, FontRole& role)
{
    static const std::map<std::string, FontRole> roles = {
        {"Print", FontRole::Print}, {"Handwriting", FontRole::Handwriting}, {"Rune", FontRole::Rune}};
    const auto found = roles.find(name);
    if (found == roles.end()) {
        return false;
    }
    role = found->second;
    return true;
}

void GivePrintFont(Platform::Text& text, SystemLanguage language)
{
    if (auto font = PrintFont(language)) {
        text.SetFont(std::move(font));
    }
}

void GivePrintFontWhereMissing(Platform::GameObject& root, SystemLanguage language)
{
    for (auto* text : root.GetComponentsInChildren<Platform::Text>(true)) {
        if (text->GetFont() == nullptr) {
            GivePrintFont(*text, language);
        }
    }
}

} // namespace Ossel
