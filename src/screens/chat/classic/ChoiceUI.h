#pragma once

// ChoiceUI: the classic choice panel ("ChoicePanel"), a sheet that slides up
// from the bottom of the chat with one OptionUI button per reply of the
// decision, a countdown bar with the seconds left and a pause button. When
// the countdown runs out, the story takes the decision's default branch;
// holding the bar makes it run six times as fast. After a pick a fake phone
// keyboard rises while the input bar types the reply.
//
// A decision without a default branch has nothing to count down to: its
// options wait for the player, with the bar and the pause button hidden.
//
// Bus (while enabled): OnCreateChoice (options and countdown),
// OnSelectChoice (stop, drop the options, keyboard after a pick),
// OnReconstructState (stop, drop), OnSwitchLanguage and OnJumpProgress
// (drop), OnShowBottom for "ChoicePanel" (slide up or down).

#include "platform/core/Vector2.h"
#include "platform/widgets/Text.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/IEventObserver.h"
#include "screens/chat/ChoiceCountdown.h"
#include "screens/chat/OptionKeys.h"
#include "screens/chat/cells/OptionUI.h"
#include "screens/chat/classic/ScrollSkipAssistant.h"
#include "story/state/ProgressEventArgs.h"
#include "ui/BaseUI.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ossel {

class ChoiceUI : public BaseUI, public IEventObserver, public IChoiceCountdown {
public:
    // Hidden below the screen, and shown.
    static constexpr Platform::Vector2 ExpandRect{0.0f, -1722.5f};
    static constexpr Platform::Vector2 ShrinkRect{0.0f, -1722.5f + 868.0f};
    // The fake keyboard raised, and lowered out of sight.
    static constexpr Platform::Vector2 ExpandKeyboardRect{0.0f, 80.0f};
    static constexpr Platform::Vector2 ShrinkKeyboardRect{0.0f, -904.5f};
    // The top of the options' column.
    static constexpr float OptionTop = 425.0f;
    // The countdown fill shortens by this much over the countdown.
    static constexpr float BannerTravel = 800.0f;
    static constexpr float BannerEmpty = -880.0f;

    void HandleEvent(const EventData& resp) override;
    // 1 and 2, the arrows: the replies (OptionKeys).
    bool OnKey(Platform::Key key) override { return AnswerByKey(key, OptionButtons(m_OptionsList)); }

    // The pause button's tap.
    void TogglePause();

    double Timer() const { return timer; }
    bool Paused() const { return pause; }
    bool CountingDown() const;
    // The countdown's seconds left while it runs (paused or not).
    std::optional<double> SecondsLeft() const override;
    const std::vector<OptionUI*>& Options() const { return m_OptionsList; }

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateChoice(const Larkspur::DecisionEventArgs& args);
    void RemoveOptions();
    void StopCountdown();
    void ShowCountdown(bool shown);
    void OnShowBottom(bool show);
    Platform::Routine Countdown();
    Platform::Routine AnimateBottom();
    Platform::Routine CloseBottom();
    Platform::Routine AnimateKeyboard();

    Platform::GameObject* m_FakeKeyboard = nullptr;
    Platform::Text* timeText = nullptr;
    Platform::RectTransform* banner = nullptr;
    ScrollSkipAssistant* bannerButton = nullptr;
    Platform::GameObject* bannerObject = nullptr;
    Platform::GameObject* m_PauseButton = nullptr;
    std::vector<OptionUI*> m_OptionsList;
    std::shared_ptr<const Larkspur::DecisionEventArgs> m_Args;
    double timer = 0.0;
    Platform::RoutineHandle currentWait;
    std::optional<std::string> defaultChapter;
    int progress = 0;
    bool pause = false;
    Platform::RoutineHandle current;
    Platform::RoutineHandle m_Keyboard;
    Platform::Connection m_PauseTap;
};

} // namespace Ossel
