#pragma once

// ScrollSkipAssistant: the countdown bar of the choice panel. Holding it
// makes the countdown run six times as fast.

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace Ossel {

class ScrollSkipAssistant : public Platform::Component {
public:
    static constexpr int PressedFactor = 6;

    // The countdown's speed factor: 1, or 6 while held.
    int ignoreTimeScale = 1;
    // Held now.
    bool select = false;

    void Press();
    void Release();

protected:
    void Awake() override;

private:
    Platform::Connection m_Press;
    Platform::Connection m_Release;
};

} // namespace Ossel
