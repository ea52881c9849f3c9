#include "screens/menus/CutscenePanels.h"

namespace Ossel {

void RegisterCutscenePanels(UIMaster& /*panels*/)
{
}

} // namespace Ossel
