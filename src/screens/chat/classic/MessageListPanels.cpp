/*
 * Ties three panel names to the classes behind them, so code that asks the UIMaster for a panel
 * needs the name and not the class.
 */
#include "screens/chat/classic/MessageListPanels.h"

#include "runtime/core/UINameConfig.h"
#include "screens/chat/NotificationUI.h"
#include "screens/chat/classic/HeaderUI.h"
#include "screens/chat/classic/ScrollerUI.h"

namespace Ossel {

void RegisterMessageListPanels(UIMaster& panels)
{
    panels.RegisterPanel<ScrollerUI>(UINameConfig::ScrollerPanel);
    panels.RegisterPanel<HeaderUI>(UINameConfig::HeaderPanel);
    panels.RegisterPanel<NotificationUI>(UINameConfig::NotificationPanel);
}

} // namespace Ossel
