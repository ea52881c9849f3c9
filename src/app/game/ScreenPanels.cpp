#include "ScreenPanels.h"

#include "screens/chat/MessageListPanels.h"
#include "screens/chat/ReplyPanels.h"
#include "screens/menus/MenuPanels.h"

namespace Ossel {

void RegisterScreenPanels(UIMaster& panels)
{
    RegisterMenuPanels(panels);
    RegisterMessageListPanels(panels);
    RegisterReplyPanels(panels);
}

} // namespace Ossel
