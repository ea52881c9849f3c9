/*
 * Takes the black off the chat when one story event arrives, using a dissolve component that awake
 * finds or adds and that the later methods use without a null check.
 */
#include "screens/menus/BlackScreenUI.h"

#include "platform/scene/GameObject.h"
#include "runtime/events/EventHandler.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/TimeMaster.h"

namespace Ossel {

void BlackScreenUI::OnAwake()
{
    if (m_UIDissolve == nullptr) {
        m_UIDissolve = Object().GetComponent<UIDissolve>();
    }
    if (m_UIDissolve == nullptr) {
        m_UIDissolve = &Object().AddComponent<UIDissolve>();
    }
}

void BlackScreenUI::OnShow(const std::any&) { m_UIDissolve->SetRange(0.0f); }

void BlackScreenUI::OnEnable() { EventHandler::Register(this, EventID::OnDissolveOutBlackScreen); }

void BlackScreenUI::OnDisable() { EventHandler::Remove(this); }

void BlackScreenUI::HandleEvent(const EventData& resp)
{
    if (resp.eid != EventID::OnDissolveOutBlackScreen) {
        return;
    }
    // The messages go while the screen is still black, so the dissolve uncovers an emptied chat. A
    // missing driver or clock skips only its own step.
    if (auto* driver = StateMaster::Existing()) {
        driver->ClearMessage();
    }
    m_UIDissolve->SetFadeTime(FadeSeconds);
    if (auto* clock = TimeMaster::Existing()) {
        clock->Timing = true;
    }
    m_UIDissolve->StartDissolve([this] { Hide(); });
}

} // namespace Ossel
