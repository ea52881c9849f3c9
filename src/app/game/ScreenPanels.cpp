/*
 * Passes one panel manager through the registration function of every screen group included here,
 * so that the game session can take them all as a single callback.
 */
#include "ScreenPanels.h"

#include "achievements/AchievementPanels.h"
#include "effects/EffectPanels.h"
#include "screens/chat/ReplyPanels.h"
#include "screens/chat/classic/MessageListPanels.h"
#include "screens/chat/classic/SearchPanels.h"
#include "screens/chat/fantasy/FancyChatPanels.h"
#include "screens/menus/AlbumPanels.h"
#include "screens/menus/CutscenePanels.h"
#include "screens/menus/MenuPanels.h"
#include "screens/menus/SettingsPanels.h"

namespace Ossel {

void RegisterScreenPanels(UIMaster& panels)
{
    // A new group needs its include above and its call in this list.
    RegisterMenuPanels(panels);
    RegisterMessageListPanels(panels);
    RegisterReplyPanels(panels);
    RegisterFancyChatPanels(panels);
    RegisterSearchPanels(panels);
    RegisterSettingsPanels(panels);
    RegisterCutscenePanels(panels);
    RegisterAlbumPanels(panels);
    RegisterAchievementPanels(panels);
    RegisterEffectPanels(panels);
}

} // namespace Ossel
