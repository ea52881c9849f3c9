/*
 * Collects the text widgets under a root object and hands them one by one to GivePrintFont with
 * the language.
 */
#include "achievements/PanelChildren.h"

#include "platform/widgets/Text.h"
#include "ui/PanelFonts.h"

namespace Ossel::AchievementPanelChildren {

void UsePrintFont(Platform::GameObject& root, SystemLanguage language)
{
    for (auto* text : root.GetComponentsInChildren<Platform::Text>(true)) {
        GivePrintFont(*text, language);
    }
}

} // namespace Ossel::AchievementPanelChildren
