/*
 * Chooses the chat's look from the story state, loads the matching scene and opens its panels.
 * Enter stores the choice in the preferences before the load starts, and the load callback passes
 * the look's panel list to OpenPanels. Register has to make both scene names known to the world
 * before Enter loads one of them.
 */
#include "screens/menus/ChatScenes.h"

#include "platform/log/Log.h"
#include "runtime/core/ManagerHooks.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/TimeMaster.h"
#include "ui/UIMaster.h"

namespace Ossel {

namespace {
// The array order is the opening order, so moving an entry changes which panel is shown first.
constexpr const char* kClassicPanels[] = {
    UINameConfig::ScrollerPanel,   UINameConfig::HeaderPanel,       UINameConfig::ChoicePanel,
    UINameConfig::SettingsPanel,   UINameConfig::LanguagePanel,     UINameConfig::InputPanel,
    UINameConfig::TransitionPanel, UINameConfig::NotificationPanel, UINameConfig::AnswerWaitingPanel,
};
constexpr const char* kFancyPanels[] = {
    UINameConfig::FancyBackgroundPanel, UINameConfig::FancyScrollerPanel, UINameConfig::SettingsPanel,
    UINameConfig::LanguagePanel,        UINameConfig::FancyHeaderPanel,   UINameConfig::FancyInputPanel,
    UINameConfig::TransitionPanel,      UINameConfig::NotificationPanel,  UINameConfig::AnswerWaitingPanel,
};

void OpenPanels(std::span<const char* const> names, bool endChapter, const Platform::SceneLoadRequest& request)
{
    // A failed load stops here: no panel opens, the driver's flag keeps its value and the clock is
    // not started.
    if (!request.error.empty()) {
        Platform::Log::Error("menus: the chat scene did not load: {}", request.error);
        return;
    }
    // The flag is set before the first panel is shown, so panels that read it while opening see
    // the value for this look.
    if (auto* driver = StateMaster::Existing()) {
        driver->isEndChapter = endChapter;
    }
    if (auto* panels = UIMaster::Instance()) {
        for (const char* name : names) {
            panels->ShowUI(name);
        }
    }
    if (auto* clock = TimeMaster::Existing()) {
        clock->Timing = true;
    }
}
} // namespace

void ChatScenes::Register(Platform::World& world)
{
    auto& scenes = world.Scenes();
    for (const char* name : {Classic, Fancy}) {
        // The check keeps a scene registered earlier and lets Register be called more than once.
        // The loader is empty because the panels are opened after the load.
        if (!scenes.HasScene(name)) {
            scenes.Register(name, [](Platform::World&) {});
        }
    }
}

bool ChatScenes::PastCutscene()
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr || driver->State() == nullptr) {
        return false;
    }
    const auto& globals = driver->State()->GlobalVariables();
    const auto it = globals.find("1");
    // A missing driver, state or variable counts as not past the cutscene, so Enter then picks the
    // classic look.
    return it != globals.end() && it->second;
}

void ChatScenes::Enter(Platform::World& world)
{
    auto& prefs = *PlatformServices::Get().Preferences;
    if (PastCutscene()) {
        Platform::Log::Error("Fancy scene load");
        prefs.SetInt("endchapter", 1);
        prefs.Save();
        // Reported on each entry into the fantasy look, before the scene has loaded.
        if (auto* achievements = ManagerHooks::Get().Achievements) {
            achievements->ReportAC1();
        }
        world.Scenes().LoadSceneAsync(
            Fancy, [](const Platform::SceneLoadRequest& request) { OpenPanels(FancyPanels(), true, request); });
        return;
    }
    prefs.SetInt("endchapter", 0);
    prefs.Save();
    world.Scenes().LoadSceneAsync(
        Classic, [](const Platform::SceneLoadRequest& request) { OpenPanels(ClassicPanels(), false, request); });
}

// The span points into a constant array that lives for the whole run, so callers may keep it.
std::span<const char* const> ChatScenes::ClassicPanels() { return kClassicPanels; }

std::span<const char* const> ChatScenes::FancyPanels() { return kFancyPanels; }

} // namespace Ossel
