/*
 * Holds the current language and derives from it the script folder, the stored preference number
 * and the fonts to load. Languages are first folded to the six supported ones, so the lookup
 * tables can treat their default case as English or, for fonts, as Latin script. Init picks the
 * language and requests its fonts; SwitchLanguage does the same for a new language and then tells
 * the bus. Fonts arrive through bundle callbacks, so the font getters return null until the
 * matching bundle has been loaded.
 */
#include "runtime/language/LanguageMaster.h"

#include "runtime/bundles/BundleTexture.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/events/BusEvents.h"
#include "runtime/time/TimeMaster.h"

#include "platform/log/Log.h"

namespace Ossel {

namespace {
constexpr const char* kLanguageKey = "Language";
}

// Any language outside the five listed becomes English. The tables below rely on this, so
// supporting a new language means adding it here as well as there.
SystemLanguage LanguageMaster::Normalize(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
    case SystemLanguage::German:
    case SystemLanguage::Japanese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
        return language;
    default:
        return SystemLanguage::English;
    }
}

// These numbers are written to the player's preferences and FromPreference is their inverse, so
// both must change together and existing numbers must keep their meaning. German is stored as 5
// and read back as German; an unsupported language is stored as 1 and read back as English.
int LanguageMaster::PreferenceValue(SystemLanguage language)
{
    switch (Normalize(language)) {
    case SystemLanguage::ChineseTraditional:
        return 2;
    case SystemLanguage::ChineseSimplified:
        return 3;
    case SystemLanguage::French:
        return 4;
    case SystemLanguage::German:
        return 5;
    case SystemLanguage::Japanese:
        return 6;
    default:
        return 1;
    }
}

SystemLanguage LanguageMaster::FromPreference(int value)
{
    switch (value) {
    case 2:
        return SystemLanguage::ChineseTraditional;
    case 3:
        return SystemLanguage::ChineseSimplified;
    case 4:
        return SystemLanguage::French;
    case 5:
        return SystemLanguage::German;
    case 6:
        return SystemLanguage::Japanese;
    // Covers 1 as well as any number that was never assigned, such as 0 or 7.
    default:
        return SystemLanguage::English;
    }
}

std::string LanguageMaster::FolderFor(SystemLanguage language)
{
    switch (Normalize(language)) {
    case SystemLanguage::French:
        return "FrenchPlotScripts";
    case SystemLanguage::German:
        return "GermanPlotScripts";
    case SystemLanguage::Japanese:
        return "JapanesePlotScripts";
    case SystemLanguage::ChineseSimplified:
        return "ChineseSimplifiedPlotScripts";
    case SystemLanguage::ChineseTraditional:
        // Traditional Chinese uses the folder without a language prefix.
        return "PlotScripts";
    default:
        return "EnglishPlotScripts";
    }
}

FontType LanguageMaster::PrintFont(SystemLanguage language)
{
    switch (Normalize(language)) {
    case SystemLanguage::Japanese:
        return FontType::JapanesePrint;
    case SystemLanguage::ChineseSimplified:
        return FontType::ChineseSimplifiedPrint;
    case SystemLanguage::ChineseTraditional:
        return FontType::ChineseTraditionalPrint;
    // French and German land here too and share the English face.
    default:
        return FontType::EnglishPrint;
    }
}

FontType LanguageMaster::HandwritingFont(SystemLanguage language)
{
    switch (Normalize(language)) {
    case SystemLanguage::Japanese:
        return FontType::JapaneseHandwriting;
    case SystemLanguage::ChineseSimplified:
        return FontType::ChineseSimplifiedHandwriting;
    case SystemLanguage::ChineseTraditional:
        return FontType::ChineseTraditionalHandwriting;
    default:
        return FontType::EnglishHandwriting;
    }
}

std::vector<FontType> LanguageMaster::FontChain(FontType type, SystemLanguage language)
{
    // A Latin face draws Western text with Western punctuation; a CJK face has
    // full-width forms of it. Latin languages set their text in the Latin face
    // and borrow from the CJK face only what it lacks (a language's own name
    // in the language list), CJK languages the other way round.
    const FontType print = PrintFont(language);
    const FontType other = print == FontType::EnglishPrint ? FontType::ChineseSimplifiedPrint : FontType::EnglishPrint;
    // When the print face itself is asked for, it is listed once. Handwriting in German gives
    // EnglishHandwriting, EnglishPrint, ChineseSimplifiedPrint; in Japanese it gives
    // JapaneseHandwriting, JapanesePrint, EnglishPrint.
    if (type == print) return {print, other};
    return {type, print, other};
}

std::vector<FontType> LanguageMaster::FontsOf(SystemLanguage language)
{
    // The handwriting chain already contains the print face and its fallback, so adding the rune
    // face completes the set: four fonts for each language.
    std::vector<FontType> fonts = FontChain(HandwritingFont(language), language);
    fonts.push_back(FontType::Rune);
    return fonts;
}

std::string LanguageMaster::FontBundle(FontType type)
{
    switch (type) {
    case FontType::Rune:
        return "larkspur2-regular";
    case FontType::EnglishHandwriting:
        return "gochi_hand/gochihand-regular";
    case FontType::EnglishPrint:
        return "nunito_sans/nunitosans-regular";
    case FontType::ChineseSimplifiedHandwriting:
        return "zhi_mang_xing/zhimangxing-regular";
    case FontType::ChineseTraditionalHandwriting:
        return "i_pencrane_b";
    case FontType::JapanesePrint:
        return "notosansjp-regular";
    case FontType::JapaneseHandwriting:
        return "shirokuma-regular";
    // Both types name the same bundle. RequestFonts and LoadFontFromBundle compare bundle names,
    // so they handle this sharing without a special case.
    case FontType::ChineseSimplifiedPrint:
    case FontType::ChineseTraditionalPrint:
        return "wenquanyi/wqy-microhei";
    }
    return "";
}

void LanguageMaster::Init()
{
    SingletonBase::Init();
    // Both are emptied before RequestFonts runs, or it would skip the fonts already held or
    // requested.
    m_Fonts.clear();
    m_Requested.clear();
    auto& services = PlatformServices::Get();
    auto* clock = TimeMaster::Existing();
    // TimeMaster must be initialised before this point. A first run takes the host's language and
    // stores it at once; later runs read the stored number, and a missing key gives 1, which is
    // English.
    if (clock != nullptr && clock->IsFirstTime) {
        Language = Normalize(services.Host.Language);
        services.Preferences->SetInt(kLanguageKey, PreferenceValue(Language));
        services.Preferences->Save();
    } else {
        Language = FromPreference(services.Preferences->GetInt(kLanguageKey, 1));
    }

    RequestFonts();
}

void LanguageMaster::RequestFonts()
{
    // Only the faces the language's texts are set in; another language's
    // faces come when the player switches to it.
    auto* bundles = ABMaster::Instance();
    for (FontType type : FontsOf(Language)) {
        const std::string bundle = FontBundle(type);
        // A font already held is skipped, and insert fails for a bundle requested before, so each
        // bundle is requested at most once between two Init calls. Switching from Simplified to
        // Traditional Chinese therefore does not load the shared print face again.
        if (Find(type) != nullptr || !m_Requested.insert(bundle).second) continue;
        bundles->LoadAsset(bundle, ResourcesEnum::Font,
                           [this, type](ABMaster::Bundle loaded) { LoadFontFromBundle(type, loaded); });
    }
}

void LanguageMaster::LoadFontFromBundle(FontType type, const ABMaster::Bundle& bundle)
{
    // On failure nothing is stored, so the getters keep returning null for this font.
    auto bytes = FirstAssetBytes(bundle);
    if (bytes == nullptr) {
        Platform::Log::Error("Fail to load Font");
        return;
    }
    // The two Chinese scripts print with one face: it arrives for both.
    const std::string name = FontBundle(type);
    // The loaded type always matches its own bundle name. For ChineseSimplifiedPrint the
    // Traditional entry matches too and gets the same bytes; for JapanesePrint neither Chinese
    // entry does.
    for (FontType same : {type, FontType::ChineseSimplifiedPrint, FontType::ChineseTraditionalPrint})
        if (FontBundle(same) == name) m_Fonts[same] = bytes;
}

const std::string& LanguageMaster::FolderPath()
{
    // Worked out on each call, so it follows a language switch. The returned reference is to a
    // member that the next call overwrites; copy it to keep the old path.
    m_FolderPath = FolderFor(Language);
    return m_FolderPath;
}

FontAsset LanguageMaster::Find(FontType type) const
{
    auto it = m_Fonts.find(type);
    return it == m_Fonts.end() ? nullptr : it->second;
}

FontAsset LanguageMaster::Font(FontType type) const { return Find(type); }

FontAsset LanguageMaster::Print() const { return Find(PrintFont(Language)); }

FontAsset LanguageMaster::HandWriting() const { return Find(HandwritingFont(Language)); }

FontAsset LanguageMaster::Rune() const { return Find(FontType::Rune); }

void LanguageMaster::SwitchLanguage(SystemLanguage language)
{
    // Remembered before Language is overwritten, so that RefuseSwitch can go back.
    m_SwitchedFrom = Language;
    Language = Normalize(language);
    auto& prefs = *PlatformServices::Get().Preferences;
    prefs.SetInt(kLanguageKey, PreferenceValue(Language));
    prefs.Save();
    RequestFonts();
    // Sent last because dispatch is synchronous: observers run inside Send and already find the
    // new Language, the saved preference and the fonts requested.
    SwitchLanguageEvent(language).Send();
}

// Goes back by a full switch, so the old language is saved and announced again. The argument is
// passed by value, so SwitchLanguage can overwrite m_SwitchedFrom safely. After English to German
// and a refusal, Language is English and m_SwitchedFrom is German.
void LanguageMaster::RefuseSwitch() { SwitchLanguage(m_SwitchedFrom); }

} // namespace Ossel
