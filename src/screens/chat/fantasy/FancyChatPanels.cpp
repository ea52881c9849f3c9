/*
 * Ties the two fantasy panel names to their classes, so UIMaster can serve the message list and
 * header by name.
 */
#include "screens/chat/fantasy/FancyChatPanels.h"

#include "runtime/core/UINameConfig.h"
#include "screens/chat/fantasy/FancyHeader.h"
#include "screens/chat/fantasy/FancyScrollerUI.h"

namespace Ossel {

void RegisterFancyChatPanels(UIMaster& panels)
{
    panels.RegisterPanel<FancyScrollerUI>(UINameConfig::FancyScrollerPanel);
    panels.RegisterPanel<FancyHeader>(UINameConfig::FancyHeaderPanel);
}

} // namespace Ossel
