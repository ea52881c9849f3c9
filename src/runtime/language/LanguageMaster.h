#pragma once

// LanguageMaster: the display language. Chosen from the phone's language on
// the very first start and from the "Language" preference afterwards; names
// the plot-script folder the story driver loads; provides the print,
// handwriting and rune fonts of the language, loaded from the font bundles.
// SwitchLanguage stores the choice and announces it on the bus, whereupon
// the story is rebuilt in the new language.
//
// Preference "Language": 1 English (and any unlisted value), 2
// ChineseTraditional, 3 ChineseSimplified, 4 French, 5 German, 6 Japanese.

#include "runtime/bundles/ABMaster.h"
#include "runtime/core/SingletonBase.h"
#include "runtime/language/FontType.h"
#include "runtime/language/SystemLanguage.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Ossel {

// A loaded font: the font file's bytes, kept after its bundle is unloaded.
using FontAsset = std::shared_ptr<const std::string>;

class LanguageMaster : public SingletonBase<LanguageMaster> {
public:
    // Chooses the language and requests the font bundles of its faces.
    void Init() override;

    // The current language; writing it stores and announces nothing.
    SystemLanguage Language = SystemLanguage::Unset;

    // The plot-script folder of the current language.
    const std::string& FolderPath();
    // The fonts of the current language; null until their bundle arrived.
    FontAsset Print() const;
    FontAsset HandWriting() const;
    FontAsset Rune() const;
    // The font of a type (of any language); null until its bundle arrived.
    FontAsset Font(FontType type) const;

    // Sets the language (an unlisted one becomes English), stores
    // "Language", saves the preferences, requests the new language's font
    // bundles and sends OnSwitchLanguage.
    void SwitchLanguage(SystemLanguage language);
    // The story could not follow the switch being announced: goes back to
    // the language before it, preference included, and announces that one,
    // so the screens that already read the refused language read it again.
    void RefuseSwitch();

    // Adds the first asset of a font bundle under its type.
    void LoadFontFromBundle(FontType type, const ABMaster::Bundle& bundle);

    // The fixed tables behind the above.
    static int PreferenceValue(SystemLanguage language);
    static SystemLanguage FromPreference(int value);
    // The six languages stay themselves, any other becomes English.
    static SystemLanguage Normalize(SystemLanguage language);
    static std::string FolderFor(SystemLanguage language);
    static FontType PrintFont(SystemLanguage language);
    static FontType HandwritingFont(SystemLanguage language);
    // The faces a text of the type is set in, in order: the first draws what
    // it can, each next one what those before it lack.
    static std::vector<FontType> FontChain(FontType type, SystemLanguage language);
    // Every face the language's texts use (handwriting, print and the rune face).
    static std::vector<FontType> FontsOf(SystemLanguage language);
    // The bundle of a font type (the two Chinese print types share one).
    static std::string FontBundle(FontType type);

private:
    FontAsset Find(FontType type) const;
    void RequestFonts();

    std::map<FontType, FontAsset> m_Fonts;
    std::set<std::string> m_Requested;
    std::string m_FolderPath;
    SystemLanguage m_SwitchedFrom = SystemLanguage::Unset;
};

} // namespace Ossel
