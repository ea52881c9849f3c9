#include "screens/chat/FancyChatPanels.h"

namespace Ossel {

void RegisterFancyChatPanels(UIMaster& /*panels*/)
{
}

} // namespace Ossel
