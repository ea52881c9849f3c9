/*
 * Registers ScrollerUI with the panel manager as the message list panel's class.
 */
#include "screens/chat/MessageListPanels.h"

#include "screens/chat/ScrollerUI.h"
#include "ui/UINameConfig.h"

namespace Ossel {

void RegisterMessageListPanels(UIMaster& panels)
{
    panels.RegisterPanel<ScrollerUI>(UINameConfig::ScrollerPanel);
}

} // namespace Ossel
