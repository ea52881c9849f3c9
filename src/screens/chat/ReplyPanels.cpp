#include "screens/chat/ReplyPanels.h"

#include "screens/chat/ChoiceUI.h"
#include "screens/chat/FancyChoiceUI.h"
#include "screens/chat/FancyInputUI.h"
#include "screens/chat/InputUI.h"
#include "ui/UINameConfig.h"

namespace Ossel {

void RegisterReplyPanels(UIMaster& panels)
{
    panels.RegisterPanel<InputUI>(UINameConfig::InputPanel);
    panels.RegisterPanel<ChoiceUI>(UINameConfig::ChoicePanel);
    panels.RegisterPanel<FancyInputUI>(UINameConfig::FancyInputPanel);
    panels.RegisterPanel<FancyChoiceUI>(UINameConfig::FancyChoicePanel);
}

} // namespace Ossel
