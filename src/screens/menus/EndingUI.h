#pragma once

// EndingUI: the ending screen ("EndingPanel") of the death and return
// endings: one closing line on a dark screen, and under it, once the line
// has come, a fainter one that says a tap goes on ("Hint"). The first tap
// announces the ending on the bus and starts the fade-out (animator trigger
// "OnClick"); when the state "FadeOutAnimation" completes, the texts go, the
// game-over card opens for the ending and this screen hides. The close
// sequence runs once.

#include "platform/animation/AnimationMethods.h"
#include "platform/animation/Animator.h"
#include "platform/input/PointerHandlers.h"
#include "platform/routine/Routine.h"
#include "platform/widgets/Text.h"
#include "runtime/language/SystemLanguage.h"
#include "ui/BaseUI.h"

#include <optional>
#include <string>

namespace Ossel {

class EndingUI : public BaseUI, public Platform::AnimationMethods, public Platform::IPointerClickHandler {
public:
    static const char* TextFor(SystemLanguage language);
    static const char* HintFor(SystemLanguage language);

    void OnPointerClick(const Platform::PointerEventData& data) override;

protected:
    void OnAwake() override;
    // `param`: the ending id as a text (std::string or const char*).
    void OnShow(const std::any& param) override;

private:
    void OnAnimationComplete();
    Platform::Routine CloseSequence();

    Platform::Text* m_Text = nullptr;
    Platform::Text* m_Hint = nullptr;
    std::optional<std::string> m_EndingID;
    bool m_IsClicked = false;
    Platform::Animator* m_Animator = nullptr;
    bool done = false;
};

} // namespace Ossel
