/*
 * Registers two panel classes, FancyScrollerUI and FancyHeader, with the given UIMaster, each
 * under its own UINameConfig name.
 */
#include "screens/chat/FancyChatPanels.h"

#include "screens/chat/FancyHeader.h"
#include "screens/chat/FancyScrollerUI.h"
#include "ui/UINameConfig.h"

namespace Ossel {

void RegisterFancyChatPanels(UIMaster& panels)
{
    panels.RegisterPanel<FancyScrollerUI>(UINameConfig::FancyScrollerPanel);
    panels.RegisterPanel<FancyHeader>(UINameConfig::FancyHeaderPanel);
}

} // namespace Ossel
