#include "screens/chat/SearchPanels.h"

namespace Ossel {

void RegisterSearchPanels(UIMaster& /*panels*/)
{
}

} // namespace Ossel
