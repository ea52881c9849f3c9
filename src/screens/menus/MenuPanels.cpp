/*
 * Binds each panel class to the name it is opened by, so that later ShowUI calls with these names
 * can find their class. It has to run before the first of these panels is shown.
 */
#include "screens/menus/MenuPanels.h"

#include "runtime/core/UINameConfig.h"
#include "screens/menus/ChatScenes.h"
#include "screens/menus/CorvelSplash.h"
#include "screens/menus/EndingUI.h"
#include "screens/menus/GameOverPanel.h"
#include "screens/menus/MainUI.h"
#include "screens/menus/NotificationConfirmPanel.h"
#include "screens/menus/SplashScreenUI.h"
#include "screens/menus/TransitionPanel.h"

namespace Ossel {

void RegisterMenuPanels(UIMaster& panels)
{
    panels.RegisterPanel<NotificationConfirmPanel>(UINameConfig::NotificationConfirmation);
    panels.RegisterPanel<CorvelSplash>(UINameConfig::CorvelSplash);
    panels.RegisterPanel<SplashScreenUI>(UINameConfig::SplashScreenPanel);
    panels.RegisterPanel<MainUI>(UINameConfig::MainPanel);
    panels.RegisterPanel<TransitionPanel>(UINameConfig::TransitionPanel);
    panels.RegisterPanel<EndingUI>(UINameConfig::EndingPanel);
    panels.RegisterPanel<GameOverPanel>(UINameConfig::GameOverPanel);
    // The scenes need a world to be registered with; a manager without one still gets all its
    // panels.
    if (auto* world = panels.World()) {
        ChatScenes::Register(*world);
    }
}

} // namespace Ossel
