#include "screens/menus/MenuPanels.h"

namespace Ossel {

void RegisterMenuPanels(UIMaster& /*panels*/)
{
}

} // namespace Ossel
