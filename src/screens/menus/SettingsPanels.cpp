#include "screens/menus/SettingsPanels.h"

namespace Ossel {

void RegisterSettingsPanels(UIMaster& /*panels*/)
{
}

} // namespace Ossel
