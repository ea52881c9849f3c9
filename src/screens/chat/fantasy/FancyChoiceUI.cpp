/*
 * Runs the reply bubbles of a decision from bus events. CreateChoice clears the old bubbles, works
 * out when the default falls due and builds the new ones; a pick, a rebuilt state or a progress
 * jump removes them and hides the panel. Raising and lowering the message list is paired through
 * m_RaisedList, and m_Sheets decides whether the bubbles are visible.
 */
#include "screens/chat/fantasy/FancyChoiceUI.h"

#include "platform/routine/Waits.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/time/TimeMaster.h"
#include "screens/chat/OptionLayout.h"
#include "story/state/UserState.h"

#include <algorithm>

namespace Ossel {

void FancyChoiceUI::OnInit() { FancyOptionUI::RegisterShader(); }

void FancyChoiceUI::OnEnable()
{
    EventHandler::Register(this, {EventID::OnCreateChoice, EventID::OnSelectChoice, EventID::OnReconstructState,
                                  EventID::OnJumpProgress, EventID::OnShowBottom});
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
    if (resp.eid == EventID::OnShowBottom) {
        if (const auto* bottom = dynamic_cast<const ShowBottomEvent*>(&resp)) {
            OnSheet(*bottom);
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
    // Comes first because it also resets m_DefaultDue: a decision without a default must not
    // inherit the last one's time.
    RemoveOptions();
    if (args.Decision.DefaultChapterId) {
        // Waits at or above the threshold are replaced by LongDefaultWait. A shorter one counts as
        // given: a decision of 10:00 with a 5 minute wait is due at 10:05.
        const auto wait = args.Decision.WaitTilDefault < Larkspur::UserState::LongDefaultThreshold
                              ? args.Decision.WaitTilDefault
                              : Larkspur::UserState::LongDefaultWait;
        m_DefaultDue = args.Time + wait;
    }
    m_OptionsList = BuildOptions<FancyOptionUI>(Object(), UINameConfig::FancyOptionUI,
                                                std::make_shared<const Larkspur::DecisionEventArgs>(args), OptionTop);
    // A sheet may already be open when the decision arrives, so new bubbles may have to start out
    // inactive.
    ShowOptions();
    if (!m_RaisedList) {
        m_RaisedList = true;
        ShowBottomEvent(true, UINameConfig::FancyChoicePanel, false).Send();
    }
}

std::optional<double> FancyChoiceUI::SecondsLeft() const
{
    const auto* clock = TimeMaster::Existing();
    if (!m_DefaultDue || m_OptionsList.empty() || clock == nullptr) {
        return std::nullopt;
    }
    // Goes negative once the time has passed: due at 10:05:00, it gives 30 at 10:04:30 and -10 at
    // 10:05:10.
    return (*m_DefaultDue - clock->GameTime()).TotalSeconds();
}

void FancyChoiceUI::RemoveOptions()
{
    m_DefaultDue.reset();
    DestroyOptions(m_OptionsList);
    // The flag lets the lowering event go out once per raise, however often removal is asked for.
    if (m_RaisedList) {
        m_RaisedList = false;
        ShowBottomEvent(false, UINameConfig::FancyChoicePanel, true).Send();
    }
}

void FancyChoiceUI::OnSheet(const ShowBottomEvent& bottom)
{
    // This panel's own ShowBottomEvent also arrives here, and its name is turned away by this
    // check.
    if (bottom.UIName != UINameConfig::SettingsPanel && bottom.UIName != UINameConfig::LanguagePanel) {
        return;
    }
    const auto open = std::find(m_Sheets.begin(), m_Sheets.end(), bottom.UIName);
    // Each name is held at most once, so a repeated open needs only one close. With both sheets
    // open, closing one leaves the other listed and the bubbles stay hidden.
    if (bottom.Show && open == m_Sheets.end()) {
        m_Sheets.push_back(bottom.UIName);
    } else if (!bottom.Show && open != m_Sheets.end()) {
        m_Sheets.erase(open);
    }
    ShowOptions();
}

void FancyChoiceUI::ShowOptions()
{
    for (auto* option : m_OptionsList) {
        option->Object().SetActive(m_Sheets.empty());
    }
}

} // namespace Ossel
