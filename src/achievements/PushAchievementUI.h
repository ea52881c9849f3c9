#pragma once

// PushAchievementUI: the pop-up ("PushAchievementUI") that announces a newly
// earned achievement to a player not signed in to the game services: the
// heading in the display language and the achievement's title. It hides
// itself 3 s after each Init: 2 s in view, the closing animation
// "PushNotificationClose", 1 s more.

#include "platform/routine/Routine.h"
#include "ui/BaseUI.h"

#include <string>

namespace Ossel {

class PushAchievementUI : public BaseUI {
public:
    static constexpr float ShownSeconds = 2.0f;
    static constexpr float ClosingSeconds = 1.0f;

    // Shows the achievement's title and starts the auto-hide; a second Init
    // while shown replaces the title and starts a second auto-hide.
    void Init(const std::string& achievementString);

protected:
    // An announcement stays in front of every panel while it shows.
    void OnInit() override;
    void OnShow(const std::any& param) override;

private:
    Platform::Routine AutoHide();
};

} // namespace Ossel
