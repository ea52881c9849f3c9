#include "screens/chat/ReplyPanels.h"

#include "screens/chat/ChoiceUI.h"
#include "screens/chat/InputUI.h"
#include "ui/UINameConfig.h"

namespace Ossel {

void RegisterReplyPanels(UIMaster& panels)
{
    panels.RegisterPanel<InputUI>(UINameConfig::InputPanel);
    panels.RegisterPanel<ChoiceUI>(UINameConfig::ChoicePanel);
}

} // namespace Ossel
