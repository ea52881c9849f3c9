#pragma once

// TransitionPanel: the curtain over a freshly loaded chat ("TransitionPanel").
// At creation it plays "FadeInToScrollUI" (classic look) or, with the fire
// sound, "FadeInToFancyUI" (fantasy look, whose clip burns the mask away
// through a transition handler's threshold) and hides once its animation has
// stopped. After the true ending the story driver has it play the credits
// ("PlaybackCredits"); 61 s into them the ending "3" is announced, the
// fantasy flag is cleared and the title screen opens.

#include "platform/animation/Animation.h"
#include "runtime/core/IPanelHost.h"
#include "ui/BaseUI.h"

namespace Ossel {

class TransitionPanel : public BaseUI, public ICreditsScreen {
public:
    // Seconds of credits after which the title returns.
    static constexpr float CreditsSeconds = 61.0f;

    void PlaybackCredits() override;
    // What the end of the credits tells the game, on any front end: the
    // ending "3" is reached and the fantasy flag is cleared. The caller
    // opens the title screen.
    static void CloseTrueEnding();

    bool animationPlaying = false;
    // The panel is playing the credits.
    bool credits = false;
    float timer = 0.0f;

protected:
    void OnAwake() override;
    void Update() override;

private:
    void Play(const char* clip);
    void FinishCredits();

    Platform::Animation* m_Animation = nullptr;
};

} // namespace Ossel
