/*
 * Picks the display language from the first source that has one: the running manager, the stored
 * preference, then the phone.
 */
#include "ui/DisplayLanguage.h"

#include "runtime/core/PlatformServices.h"
#include "runtime/language/LanguageMaster.h"

namespace Ossel {

SystemLanguage DisplayLanguage()
{
    if (auto* languages = LanguageMaster::Existing();
        languages != nullptr && languages->Language != SystemLanguage::Unset) {
        return LanguageMaster::Normalize(languages->Language);
    }
    // HasKey is asked first because GetInt's default of 1 would otherwise stand in for a choice
    // that was never stored, and the phone's language would not be reached.
    const auto* prefs = PlatformServices::Get().Preferences;
    if (prefs != nullptr && prefs->HasKey("Language")) {
        return LanguageMaster::FromPreference(prefs->GetInt("Language", 1));
    }
    return PhoneLanguage();
}

SystemLanguage PhoneLanguage() { return LanguageMaster::Normalize(PlatformServices::Get().Host.Language); }

} // namespace Ossel
