#include "screens/chat/MessageListPanels.h"

namespace Ossel {

void RegisterMessageListPanels(UIMaster& /*panels*/)
{
}

} // namespace Ossel
