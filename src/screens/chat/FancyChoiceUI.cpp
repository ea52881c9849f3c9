#include "screens/chat/FancyChoiceUI.h"

#include "platform/scene/World.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "screens/chat/OptionLayout.h"
#include "screens/chat/SmoothSlide.h"
#include "ui/UIMaster.h"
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
        return;
    }
    RemoveOptions();
    Hide();
}

void FancyChoiceUI::CreateChoice(const Larkspur::DecisionEventArgs& args)
{
    RemoveOptions();
    const auto shared = std::make_shared<const Larkspur::DecisionEventArgs>(args);
    auto* panels = UIMaster::Instance();
    const auto& branches = shared->Decision.Branches;
    const int count = static_cast<int>(branches.size());
    for (int k = 0; k < count; ++k) {
        auto* made = panels != nullptr
                         ? panels->InstantiateTemplate(std::string("UI/") + UINameConfig::FancyOptionUI, Object())
                         : nullptr;
        if (made == nullptr) {
            break;
        }
        auto* bubble = made->GetComponent<FancyOptionUI>();
        if (bubble == nullptr) {
            bubble = &made->AddComponent<FancyOptionUI>();
        }
        PlaceAt(made->Transform(), {0.0f, OptionCentreY(k, count, OptionTop)});
        bubble->SetTextString(branches[static_cast<std::size_t>(k)].Text);
        bubble->SetOptionID(k);
        bubble->SetDecisionArgs(shared);
        m_OptionsList.push_back(bubble);
    }
}

void FancyChoiceUI::RemoveOptions()
{
    for (auto* bubble : m_OptionsList) {
        if (bubble != nullptr && !bubble->IsDestroyed()) {
            GetWorld().Destroy(bubble->Object());
        }
    }
    m_OptionsList.clear();
}

} // namespace Ossel
