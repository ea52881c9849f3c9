#pragma once

// GameOverPanel: the card after the ending screen ("GameOverPanel"). It shows
// the picture of the ending (death or return), says that an ending was
// reached and that the restart button at the bottom of the chat starts anew
// (keeping the unlocks), and closes, together with the ending screen, on its
// button.

#include "platform/core/Signal.h"
#include "runtime/language/SystemLanguage.h"
#include "ui/BaseUI.h"

#include <string>

namespace Ossel {

class GameOverPanel : public BaseUI {
public:
    struct Texts {
        const char* Title;
        const char* Body;
        const char* Button;
    };
    static Texts TextsFor(SystemLanguage language);

    // Picks the picture of the ending ("1" death, "2" return; any other id
    // leaves both as they are) and fills the texts.
    void Init(const std::string& endingID);

protected:
    void OnEnable() override;

private:
    bool m_Listening = false;
    Platform::Connection m_Yes;
};

} // namespace Ossel
