#pragma once

// ConfirmationUI: the confirmation panel ("ConfirmationPanel") of the help's
// two rescue buttons. On every enabling it asks the question of the button
// that opened it (HelpUI::mode: restart, or delete all data), so a panel
// opened for delete after one opened for restart confirms a delete. "NoButton"
// only hides it; "YesButton" restarts the story from the beginning, or erases
// every preference and both save files and then starts a fresh story.

#include "platform/core/Signal.h"
#include "runtime/language/SystemLanguage.h"
#include "ui/BaseUI.h"

namespace Ossel {

class ConfirmationUI : public BaseUI {
public:
    struct Texts {
        const char* RestartHeading;
        const char* DeleteHeading;
        const char* Yes;
        const char* No;
    };
    static const Texts& TextsFor(SystemLanguage language);

    // What "YesButton" and "NoButton" do.
    void Confirm();
    void Decline() { Hide(); }
    // A delete under way is not called off.
    bool OnBack() override
    {
        if (!m_Deleting) {
            Decline();
        }
        return true;
    }
    // Whether a delete is under way (it takes a second and a frame).
    bool Deleting() const { return m_Deleting; }

protected:
    void OnEnable() override;

private:
    void ConfirmRestart();
    Platform::Routine ConfirmDelete();
    void SetButtonsInteractable(bool interactable);

    Platform::Connection m_Yes;
    Platform::Connection m_No;
    bool m_Deleting = false;
};

} // namespace Ossel
