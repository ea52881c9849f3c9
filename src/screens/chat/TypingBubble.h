#pragma once

// TypingBubble: the bubble with three bouncing dots at the foot of a chat's
// message list (both looks) while a companion types, as the header says
// "Is Typing". It comes with the story's typing event and goes with the
// next message, a language switch, a restart or a chapter jump. It is part
// of the list panel, not a message: nothing of it is kept or saved. While
// it shows, the list leaves room for it below the newest message, and it
// stands in that room (higher than the list's foot while the messages are
// too few to fill the list).

#include "platform/scene/Component.h"
#include "runtime/events/IEventObserver.h"
#include "story/state/Event.h"

#include <array>

namespace Platform {
class GameObject;
class RecyclingScroller;
class RectTransform;
} // namespace Platform

namespace Ossel {

class TypingBubble : public Platform::Component, public IEventObserver {
public:
    // How far a dot rises, and the time of one round of the three.
    static constexpr float Bounce = 14.0f;
    static constexpr float RoundSeconds = 1.2f;

    // Sits on a list panel: its child "TypingBubble" (with "Dot1" to
    // "Dot3") is the bubble, and `list` makes room for it.
    void Attach(Platform::RecyclingScroller* list);
    bool Shown() const;

    void HandleEvent(const EventData& resp) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show(bool shown);
    // The list's foot follows the bubble.
    void MakeRoom();
    // The bubble follows the newest message.
    void FollowNewest();

    Platform::RecyclingScroller* m_List = nullptr;
    Platform::GameObject* m_Bubble = nullptr;
    std::array<Platform::RectTransform*, 3> m_Dots{};
    std::array<float, 3> m_Rest{};
    // The bubble's place at the foot of the list.
    float m_RestY = 0.0f;
    float m_Time = 0.0f;
    bool m_Room = false;
    Larkspur::ScopedConnection m_Typing;
    Larkspur::ScopedConnection m_Received;
};

} // namespace Ossel
