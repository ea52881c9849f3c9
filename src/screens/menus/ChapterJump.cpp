/*
 * Moves the running story to the start of a chapter and brings preferences, panels, saves and
 * music into line with it. Both checks come before the first change, so a refused jump leaves
 * everything as it was. The saves come after the driver's jump, so they store the new position.
 */
#include "screens/menus/ChapterJump.h"

#include "platform/log/Log.h"
#include "runtime/core/IPanelHost.h"
#include "runtime/core/ManagerHooks.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/game/GameMaster.h"
#include "runtime/save/SaveLoadGame.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/TimeMaster.h"
#include "ui/UIMaster.h"

#include <exception>
#include <memory>

namespace Ossel {

void JumpToChapter(const std::string& chapterId)
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr || driver->State() == nullptr) {
        Platform::Log::Warning("bookmarks: no story to jump in");
        return;
    }
    const auto& tables = driver->Tables();
    if (tables.Chapters == nullptr || !tables.Chapters->Contains(chapterId)) {
        Platform::Log::Error("bookmarks: chapter {} is not in the story", chapterId);
        return;
    }
    auto& prefs = *PlatformServices::Get().Preferences;
    prefs.SetInt("atEnding", 0);
    prefs.SetInt("showRestart", 0);
    prefs.SetInt("endchapter", 0);
    prefs.Save();
    auto& globals = driver->State()->Data().GlobalVariables;
    // ChatScenes::PastCutscene reads this variable, so clearing it leads back to the classic look.
    // A missing entry is not added, since it already counts as false there.
    if (auto it = globals.find("1"); it != globals.end()) {
        it->second = false;
    }

    auto* clock = TimeMaster::Instance();
    // The game time is brought up to date first, because the jump below is given that time.
    clock->UpdateGameTime();
    // The empty text makes BookmarkUI hide its preview box.
    SelectProgressEvent("").Send();
    ReconstructStateEvent().Send();
    // The last argument is true unless the "skip" preference is 1; an unset preference counts as
    // 0.
    driver->JumpToChapter(chapterId, clock->GameTime(), prefs.GetInt("skip", 0) != 1);

    auto* panels = UIMaster::Instance();
    panels->HideUI(UINameConfig::BookmarkPanel);
    ShowBottomEvent(false, UINameConfig::ChoicePanel, false).Send();
    if (panels->IsUIOpen(UINameConfig::ChapterUI)) {
        panels->HideUI(UINameConfig::ChapterUI);
    }
    if (auto* settings = dynamic_cast<ISkipSettingView*>(panels->GetUI(UINameConfig::SettingsPanel))) {
        settings->RefreshSkip();
    }

    SaveLoadGame::SaveState();
    SaveLoadGame::SaveUnlockedChapter();
    GameMaster::FFTriger();
    if (auto* sound = ManagerHooks::Get().Sound) {
        sound->StopMusic(true, false);
    }
}

} // namespace Ossel
