#include "achievements/AchievementPanels.h"

#include "achievements/AchievementMaster.h"
#include "achievements/AchievementNotice.h"
#include "achievements/LocalAchievmentPanel.h"
#include "achievements/PushAchievementUI.h"
#include "runtime/core/ManagerHooks.h"
#include "runtime/core/UINameConfig.h"

#include <utility>

namespace Ossel {

void RegisterAchievementPanels(UIMaster& panels)
{
    panels.RegisterPanel<LocalAchievmentPanel>(UINameConfig::AchievementPanel);
    panels.RegisterPanel<PushAchievementUI>(UINameConfig::PushAchievementUI);
    panels.RegisterPanel<AchievementNotice>(UINameConfig::AchievementNoticePanel);
    // The rules live as long as the panel manager they show their pop-ups
    // on: a relaunched game sets its panels up anew and gets fresh rules,
    // whose first check again only fills the table.
    AchievementMaster::Relaunch();
    if (auto* rules = AchievementMaster::Instance()) {
        rules->Init();
    }
    auto& hooks = ManagerHooks::Get();
    hooks.RelaunchPanels = [panelsRelaunch = std::move(hooks.RelaunchPanels)] {
        AchievementMaster::Relaunch();
        if (panelsRelaunch) {
            panelsRelaunch();
        }
    };
}

} // namespace Ossel
