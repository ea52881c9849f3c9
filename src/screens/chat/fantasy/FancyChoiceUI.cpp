#include "screens/chat/fantasy/FancyChoiceUI.h"

#include "platform/routine/Waits.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "screens/chat/OptionLayout.h"
#include "ui/UINameConfig.h"

namespace Ossel {

void FancyChoiceUI::OnInit() { FancyOptionUI::RegisterShader(); }

void FancyChoiceUI::OnEnable()
{
    EventHandler::Register(this, {EventID::OnCreateChoice, EventID::OnSelectChoice, EventID::OnReconstructState,
                                  EventID::OnJumpProgress});
}

void FancyChoiceUI::OnDisable() { EventHandler::Remove(this); }

void FancyChoiceUI::HandleEvent(const EventData& resp)
{
    if (resp.eid == EventID::OnCreateChoice) {
        if (const auto* create = dynamic_cast<const CreateChoiceEvent*>(&resp); create != nullptr && create->Args) {
            CreateChoice(*create->Args);
        }
        return;
    }
    RemoveOptions();
    // Hiding leaves the bus at once, which would skip the observer after
    // this one in the dispatch under way (the message list that appends the
    // pick): the panel hides a frame later.
    StartRoutine(HideNextFrame());
}

Platform::Routine FancyChoiceUI::HideNextFrame()
{
    co_await Platform::NextFrame{};
    Hide();
}

void FancyChoiceUI::CreateChoice(const Larkspur::DecisionEventArgs& args)
{
    RemoveOptions();
    m_OptionsList = BuildOptions<FancyOptionUI>(Object(), UINameConfig::FancyOptionUI,
                                                std::make_shared<const Larkspur::DecisionEventArgs>(args), OptionTop);
}

void FancyChoiceUI::RemoveOptions() { DestroyOptions(m_OptionsList); }

} // namespace Ossel
