/*
 * Fills and times the unlock card in two steps. OnShow writes the heading and plays the opening
 * clip; Init writes the title, sets the fonts and starts AutoHide. The countdown begins with Init,
 * not with the showing.
 */
#include "achievements/PushAchievementUI.h"

#include "achievements/AchievementTexts.h"
#include "achievements/PanelChildren.h"
#include "platform/animation/Animation.h"
#include "platform/routine/Waits.h"
#include "ui/DisplayLanguage.h"
#include "ui/PanelChild.h"
#include "ui/StayInFront.h"

namespace Ossel {

using namespace AchievementPanelChildren;

void PushAchievementUI::OnShow(const std::any&)
{
    SetChildText(Object(), "Name", AchievementTexts::PopUpHeading(DisplayLanguage()));
    // The close clip leaves the card out of view; each showing starts in it.
    auto* animation = GetComponent<Platform::Animation>();
    if (animation != nullptr && animation->GetClip("PushNotificationOpen")) {
        animation->Play("PushNotificationOpen");
    }
}

void PushAchievementUI::OnInit() { Object().AddComponent<StayInFront>(); }

void PushAchievementUI::Init(const std::string& achievementString)
{
    SetChildText(Object(), "Text", achievementString);
    // This covers the whole card, so the heading written by OnShow gets the font as well.
    UsePrintFont(Object(), DisplayLanguage());
    StartRoutine(AutoHide());
}

Platform::Routine PushAchievementUI::AutoHide()
{
    co_await Platform::WaitSeconds{ShownSeconds};
    // Without an animation only the clip is skipped; both waits still run and the card hides after
    // 3 s.
    if (auto* animation = GetComponent<Platform::Animation>()) {
        animation->Play("PushNotificationClose");
    }
    co_await Platform::WaitSeconds{ClosingSeconds};
    Hide();
}

} // namespace Ossel
