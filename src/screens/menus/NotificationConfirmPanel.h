#pragma once

// NotificationConfirmPanel: the notice of the very first launch
// ("NotificationConfirmation"). It says that the story plays in real time and
// recommends allowing notifications, worded in the phone's language (the game
// language is not chosen yet). "YesButton" confirms: the managers start, the
// headphones splash opens with the maker's splash on top, the notice hides.

#include "platform/core/Signal.h"
#include "runtime/language/SystemLanguage.h"
#include "ui/BaseUI.h"

namespace Ossel {

class NotificationConfirmPanel : public BaseUI {
public:
    struct Texts {
        const char* Title;
        const char* Body;
        const char* Yes;
    };
    static Texts TextsFor(SystemLanguage language);

    // What "YesButton" does.
    void Confirm();

protected:
    void OnAwake() override;

private:
    Platform::Connection confirm;
};

} // namespace Ossel
