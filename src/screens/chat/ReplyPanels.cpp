/*
 * Binds the names of the classic and fancy input bars and choice panels, and of the answer-waiting
 * panel, to their classes, so that the panel manager can create each one when given only its name.
 */
#include "screens/chat/ReplyPanels.h"

#include "runtime/core/UINameConfig.h"
#include "screens/chat/AnswerWaitingUI.h"
#include "screens/chat/classic/ChoiceUI.h"
#include "screens/chat/classic/InputUI.h"
#include "screens/chat/fantasy/FancyChoiceUI.h"
#include "screens/chat/fantasy/FancyInputUI.h"

namespace Ossel {

void RegisterReplyPanels(UIMaster& panels)
{
    panels.RegisterPanel<InputUI>(UINameConfig::InputPanel);
    panels.RegisterPanel<ChoiceUI>(UINameConfig::ChoicePanel);
    panels.RegisterPanel<FancyInputUI>(UINameConfig::FancyInputPanel);
    panels.RegisterPanel<FancyChoiceUI>(UINameConfig::FancyChoicePanel);
    panels.RegisterPanel<AnswerWaitingUI>(UINameConfig::AnswerWaitingPanel);
}

} // namespace Ossel
