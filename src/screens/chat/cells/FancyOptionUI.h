#pragma once

// FancyOptionUI: one reply bubble of the fantasy choice panel. It dissolves
// into view over a second in the handwriting font with a soft chime; the
// player taps it, or drags it onto the message list, to pick it. A bubble
// dropped elsewhere goes back to where it was. A bubble removed without
// having been picked reports nothing: the fantasy list appends a reply for
// every pick it hears of.

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/core/Vector3.h"
#include "platform/input/PointerHandlers.h"
#include "platform/render/Material.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "story/state/ProgressEventArgs.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ossel {

class FancyOptionUI : public Platform::Component,
                      public Platform::IBeginDragHandler,
                      public Platform::IDragHandler,
                      public Platform::IEndDragHandler {
public:
    // The shader of the appearing bubble, registered on first use.
    static constexpr const char* DissolveShader = "Custom/OptionDissolve";
    static constexpr float AppearSeconds = 1.0f;
    // Makes the dissolve shader known; before the bubble template is built,
    // so that the template's material finds it.
    static void RegisterShader();

    void SetTextString(const std::string& text);
    std::string TextString() const;
    std::int32_t OptionID() const { return m_OptionID; }
    // Also turns the dissolve's sweep: the first bubble from one side.
    void SetOptionID(std::int32_t id);
    void SetDecisionArgs(std::shared_ptr<const Larkspur::DecisionEventArgs> args) { m_DecisionArgs = std::move(args); }
    bool Sent() const { return sent; }
    // The bubble's drawing material while it appears (null afterwards).
    std::shared_ptr<Platform::Material> DissolveMaterial() const;

    // The tap: picks this bubble.
    void Choose();

    void OnBeginDrag(const Platform::PointerEventData& data) override;
    void OnDrag(const Platform::PointerEventData& data) override;
    void OnEndDrag(const Platform::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void FindParts();
    Platform::Routine Appear();
    bool OverMessageList(Platform::Vector2 point) const;

    Platform::Ref<Platform::Component> m_ScrollRect;
    Platform::Vector3 m_OriginPosition;
    Platform::Vector2 m_PressPosition;
    Platform::Button* m_Button = nullptr;
    Platform::Text* m_Text = nullptr;
    Platform::Image* m_Bubble = nullptr;
    std::int32_t m_OptionID = 0;
    std::shared_ptr<const Larkspur::DecisionEventArgs> m_DecisionArgs;
    std::shared_ptr<const Platform::AudioClip> messageRecieved;
    bool sent = false;
    Platform::Connection m_Click;
};

} // namespace Ossel
