#pragma once

// AnswerWaitingUI: the reminder of a pending choice ("AnswerWaitingPanel",
// in both chat looks). While a choice waits for the player and a screen
// covers it (the settings or language sheet, help, the album, the
// bookmarks, the picture viewer, the search, the achievements), a bar in
// front of everything says that someone is waiting for an answer, with the
// time left before the story answers for the player; a tap on it closes
// those screens the way Back does, one a frame, until the choice shows.
//
// A choice that the story answered by its default before the player ever
// had it in view (it came and went behind another screen, or while the
// game was away) leaves a short notice in the chat, so the player learns
// that the story went on without their answer.
//
// Bus (while enabled): OnCreateChoice (a choice waits), OnSelectChoice
// (answered; without a pick, maybe the notice), OnReconstructState,
// OnJumpProgress, OnSwitchLanguage (nothing waits), OnShowBottom (the
// settings and language sheets).

#include "platform/core/Signal.h"
#include "platform/routine/Routine.h"
#include "runtime/events/IEventObserver.h"
#include "runtime/language/SystemLanguage.h"
#include "ui/BaseUI.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class GameObject;
class Text;
} // namespace Platform

namespace Ossel {

class AnswerWaitingUI : public BaseUI, public IEventObserver {
public:
    struct Texts {
        // The bar's words, and its hint.
        const char* Waiting;
        const char* TapToAnswer;
        // The chat's notice after a default the player never saw.
        const char* Unanswered;
    };
    static const Texts& TextsFor(SystemLanguage language);

    // The screens that cover a choice when open.
    static bool IsCovering(const std::string& panelName);

    void HandleEvent(const EventData& resp) override;

    // Whether a choice waits for the player now.
    bool Pending() const { return m_Progress.has_value(); }
    // The bar's tap: closes the covering screens.
    void ShowChoice();

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Covered() const;
    std::optional<double> SecondsLeft() const;
    void Refresh();
    void Answered(bool byDefault);
    void LeaveNotice();
    Platform::Routine CloseCoveringScreens();

    Platform::GameObject* m_Bar = nullptr;
    Platform::Text* m_Text = nullptr;
    Platform::Text* m_Hint = nullptr;
    Platform::Text* m_Countdown = nullptr;
    // The progress of the waiting choice; none while nothing waits.
    std::optional<std::int32_t> m_Progress;
    // The player had the waiting choice in view at least once.
    bool m_Seen = false;
    std::vector<std::string> m_Sheets;
    std::string m_Shown;
    Platform::RoutineHandle m_Closing;
    Platform::Connection m_Tap;
};

} // namespace Ossel
