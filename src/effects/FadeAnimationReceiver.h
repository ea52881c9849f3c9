#pragma once

// FadeAnimationReceiver: what a transition handler tells the screen on its
// object when the closing clip's last event plays (the title screen leaves).

namespace Ossel {

class FadeAnimationReceiver {
public:
    virtual ~FadeAnimationReceiver() = default;
    virtual void FinishFadeAnimation() = 0;
};

} // namespace Ossel
