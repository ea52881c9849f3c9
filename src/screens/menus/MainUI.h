#pragma once

// MainUI: the title screen ("MainPanel"): the logo of the display language,
// the version and a blinking "tap to begin". While it shows, the music is
// stopped and the story is held: the game clock catches up the time spent
// here when the chat opens, so that chat times keep up with the desktop
// clock. A tap plays its closing animation
// (animator bool "ToClose"), whose last event calls FinishFadeAnimation; the
// screen then hides, destroys every panel and enters the chat scene of the
// current look (see ChatScenes). After the credits it also saves the story.
// The closing clip drives the threshold of the transition handler on the same
// object, whose event "AnimationTrigger" ends the clip here.

#include "effects/FadeAnimationReceiver.h"
#include "platform/animation/Animator.h"
#include "platform/core/Vector2.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "runtime/language/SystemLanguage.h"
#include "ui/BaseUI.h"

namespace Ossel {

class MainUI : public BaseUI, public FadeAnimationReceiver, public Platform::IPointerClickHandler {
public:
    static const char* TapTextFor(SystemLanguage language);
    static const char* LogoFor(SystemLanguage language);
    // The size that lets a background of aspect (height / width) `aspect`
    // cover a canvas of that size.
    static Platform::Vector2 BackgroundSize(float aspect, float canvasWidth, float canvasHeight);

    // Leaves the title for the chat of the current look, on any front end:
    // every panel goes (the title's too) and the chat scene opens; after the
    // credits the story and the chapters reached are saved first.
    static void EnterChat(Platform::World& world, bool afterCredits);

    // Hides the title screen and ignores later taps (the closing animation's
    // last event).
    void FinishFadeAnimation() override;

    void OnPointerClick(const Platform::PointerEventData& data) override;

    float ASPECT_RATIO = 1.6f;
    // The title was opened at the end of the credits.
    bool fromCredits = false;

protected:
    void OnAwake() override;
    void OnShow(const std::any& param) override;
    void OnHide() override;

private:
    bool m_IsClicked = false;
    Platform::Text* m_Text = nullptr;
    Platform::GameObject* m_Background = nullptr;
    Platform::Animator* m_Animator = nullptr;
};

} // namespace Ossel
