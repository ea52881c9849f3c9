#include "screens/chat/TypingBubble.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/scroll/RecyclingScroller.h"
#include "runtime/events/EventHandler.h"
#include "runtime/state/StateMaster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace Ossel {

namespace {
// The bubble's height and the gap above it, which the list keeps free.
constexpr float Room = 120.0f;
} // namespace

void TypingBubble::Attach(Platform::RecyclingScroller* list)
{
    m_List = list;
    m_Bubble = Object().Find("TypingBubble");
    if (m_Bubble == nullptr) {
        Platform::Log::Warning("chat: {} has no TypingBubble", Object().Name());
        return;
    }
    m_RestY = m_Bubble->Transform().AnchoredPosition().y;
    for (std::size_t i = 0; i < m_Dots.size(); ++i) {
        if (auto* dot = m_Bubble->Find("Dot" + std::to_string(i + 1))) {
            m_Dots[i] = &dot->Transform();
            m_Rest[i] = dot->Transform().AnchoredPosition().y;
        }
    }
    m_Bubble->SetActive(false);
}

bool TypingBubble::Shown() const { return m_Bubble != nullptr && m_Bubble->ActiveSelf(); }

void TypingBubble::OnEnable()
{
    EventHandler::Register(this, {EventID::OnSwitchLanguage, EventID::OnJumpProgress, EventID::OnReconstructState});
    auto* driver = StateMaster::Existing();
    if (driver == nullptr) {
        return;
    }
    auto& story = driver->Story();
    m_Typing = story.TypingStarted.Subscribe(
        [this](Larkspur::UserState&, const Larkspur::TypingStartedEventArgs&) { Show(true); });
    m_Received = story.MessageReceived.Subscribe(
        [this](Larkspur::UserState&, const Larkspur::MessageReceivedEventArgs&) { Show(false); });
}

void TypingBubble::OnDisable()
{
    EventHandler::Remove(this);
    m_Typing.Disconnect();
    m_Received.Disconnect();
}

void TypingBubble::HandleEvent(const EventData& /*resp*/) { Show(false); }

void TypingBubble::Show(bool shown)
{
    if (m_Bubble == nullptr || Shown() == shown) {
        return;
    }
    m_Bubble->SetActive(shown);
    m_Time = 0.0f;
}

void TypingBubble::MakeRoom()
{
    // A reload stops a running glide (to the newest message, say): the
    // room waits for it to end.
    const bool wanted = Shown();
    if (m_List == nullptr || m_Room == wanted || m_List->IsTweening()) {
        return;
    }
    // The list keeps its newest message above the bubble: it grows its
    // foot by the bubble's room and stays at the end if it was there.
    m_Room = wanted;
    const bool atEnd = m_List->NormalizedScrollPosition() >= 0.999f || m_List->ScrollSize() <= 0.0f;
    const float position = m_List->ScrollPosition();
    m_List->SetPadding(m_List->PaddingTop(), m_List->PaddingBottom() + (wanted ? Room : -Room));
    m_List->ReloadData();
    m_List->SetScrollPosition(atEnd ? m_List->ScrollSize() : position);
}

void TypingBubble::FollowNewest()
{
    if (m_List == nullptr) {
        return;
    }
    // The bubble stands in the room below the newest message: at the foot
    // of the list when the messages fill it, higher up while they are few.
    const float below = m_List->ScrollRectSize() - (m_List->ContentSize() - m_List->ScrollPosition());
    auto position = m_Bubble->Transform().AnchoredPosition();
    position.y = m_RestY + std::max(0.0f, below);
    m_Bubble->Transform().SetAnchoredPosition(position);
}

void TypingBubble::Update()
{
    MakeRoom();
    if (!Shown()) {
        return;
    }
    FollowNewest();
    m_Time += GetWorld().Time().deltaTime;
    for (std::size_t i = 0; i < m_Dots.size(); ++i) {
        if (m_Dots[i] == nullptr) {
            continue;
        }
        // Each dot rises in its third of the round, one after the other.
        const float phase = std::fmod(m_Time / RoundSeconds + 1.0f - static_cast<float>(i) / 3.0f, 1.0f);
        const float rise = phase < 0.4f ? std::sin(phase / 0.4f * std::numbers::pi_v<float>) : 0.0f;
        auto position = m_Dots[i]->AnchoredPosition();
        position.y = m_Rest[i] + Bounce * rise;
        m_Dots[i]->SetAnchoredPosition(position);
    }
}

} // namespace Ossel
