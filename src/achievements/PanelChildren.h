#pragma once

// The texts of an achievement panel in a language's print font (its
// children are found through ui/PanelChild).

#include "platform/scene/GameObject.h"
#include "runtime/language/SystemLanguage.h"

namespace Ossel::AchievementPanelChildren {

// Every text under the object takes the language's print font: a panel built
// in one language is shown again after a switch to another.
void UsePrintFont(Platform::GameObject& root, SystemLanguage language);

} // namespace Ossel::AchievementPanelChildren
