#include "screens/chat/fantasy/FancyChatPanels.h"

#include "screens/chat/fantasy/FancyHeader.h"
#include "screens/chat/fantasy/FancyScrollerUI.h"
#include "ui/UINameConfig.h"

namespace Ossel {

void RegisterFancyChatPanels(UIMaster& panels)
{
    panels.RegisterPanel<FancyScrollerUI>(UINameConfig::FancyScrollerPanel);
    panels.RegisterPanel<FancyHeader>(UINameConfig::FancyHeaderPanel);
}

} // namespace Ossel
