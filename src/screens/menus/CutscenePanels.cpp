/*
 * Ties each of two panel names to the class the panel manager is to use for it.
 */
#include "screens/menus/CutscenePanels.h"

#include "runtime/core/UINameConfig.h"
#include "screens/menus/BlackScreenUI.h"
#include "screens/menus/CutsceneUI.h"

namespace Ossel {

void RegisterCutscenePanels(UIMaster& panels)
{
    panels.RegisterPanel<CutsceneUI>(UINameConfig::CutscenePanel);
    panels.RegisterPanel<BlackScreenUI>(UINameConfig::BlackScreenPanel);
}

} // namespace Ossel
