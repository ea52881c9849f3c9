/*
 * Ties three panel classes to their UINameConfig names; SettingsUI later passes two of these
 * names, settings and help, to ShowUI.
 */
#include "screens/menus/SettingsPanels.h"

#include "runtime/core/UINameConfig.h"
#include "screens/menus/ConfirmationUI.h"
#include "screens/menus/HelpUI.h"
#include "screens/menus/SettingsUI.h"

namespace Ossel {

void RegisterSettingsPanels(UIMaster& panels)
{
    panels.RegisterPanel<SettingsUI>(UINameConfig::SettingsPanel);
    panels.RegisterPanel<HelpUI>(UINameConfig::HelpPanel);
    panels.RegisterPanel<ConfirmationUI>(UINameConfig::ConfirmationPanel);
}

} // namespace Ossel
