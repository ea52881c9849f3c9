/*
 * Turns a decision event into a set of reply options and clears them again on the other events it
 * registers for. The options live in one list, which both building and clearing go through.
 */
#include "screens/chat/FancyChoiceUI.h"

#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "screens/chat/OptionLayout.h"
#include "ui/UINameConfig.h"

namespace Ossel {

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
        // A create event without usable arguments also ends here, leaving the options already
        // shown in place.
        return;
    }
    RemoveOptions();
    Hide();
}

void FancyChoiceUI::CreateChoice(const Larkspur::DecisionEventArgs& args)
{
    // Must come before the assignment, which would otherwise overwrite the only pointers kept to
    // the old options.
    RemoveOptions();
    m_OptionsList = BuildOptions<FancyOptionUI>(Object(), UINameConfig::FancyOptionUI,
                                                std::make_shared<const Larkspur::DecisionEventArgs>(args), OptionTop);
}

void FancyChoiceUI::RemoveOptions() { DestroyOptions(m_OptionsList); }

} // namespace Ossel
