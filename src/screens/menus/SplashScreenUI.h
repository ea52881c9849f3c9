#pragma once

// SplashScreenUI: the headphones advice ("SplashScreenPanel"), the first
// screen under the maker's splash. Its animator plays the advice in and out;
// when any of its clips completes the splash hides, and hiding opens the
// title screen.

#include "platform/animation/AnimationMethods.h"
#include "platform/animation/Animator.h"
#include "runtime/language/SystemLanguage.h"
#include "ui/BaseUI.h"

namespace Ossel {

class SplashScreenUI : public BaseUI, public Platform::AnimationMethods {
public:
    static const char* TextFor(SystemLanguage language);

protected:
    void OnAwake() override;
    void OnShow(const std::any& param) override;
    void OnHide() override;

private:
    void OnAnimationComplete();

    Platform::Animator* m_Animator = nullptr;
};

} // namespace Ossel
