#pragma once

// The achievement texts in the six display languages: each achievement's
// title, its description while locked and once earned, and the texts of the
// list, the unlock pop-up and the sign-in notice. A language without texts of
// its own reads the English ones.

#include "runtime/language/SystemLanguage.h"

#include <string>

namespace Ossel {

namespace AchievementTexts {

// Achievements are numbered 1 to 15; any other number has empty texts.
std::string Title(int achievement, SystemLanguage language);
std::string LockedDescription(int achievement, SystemLanguage language);
std::string EarnedDescription(int achievement, SystemLanguage language);

// The list's header title.
std::string ListTitle(SystemLanguage language);
// The pop-up's heading above the achievement's title.
std::string PopUpHeading(SystemLanguage language);

struct NoticeTexts {
    const char* Title;
    const char* Body;
    const char* Return;
    const char* LogIn;
    const char* LocalList;
};
NoticeTexts Notice(SystemLanguage language);

} // namespace AchievementTexts

} // namespace Ossel
