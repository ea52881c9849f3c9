#pragma once

// The managers and the real panel manager on a small story whose first
// chapter opens the magic circle (special event 9002, all runes) and starts
// cutscene "1" ten seconds in; its performances need 3 taps, then 5 more
// (the last two go together). The cutscene and the black screen are built
// from their shipped templates with the sprites they name; other panels are
// empty. Records the first achievement.

#include "platform/device/Haptics.h"
#include "platform/templates/FolderAssets.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/widgets/Button.h"
#include "runtime/core/ManagerHooks.h"
#include "runtime/core/UINameConfig.h"
#include "screens/menus/CutscenePanels.h"
#include "screens/menus/CutsceneUI.h"
#include "story/storyboard/PlotScriptSource.h"
#include "ui/PanelHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace OsselTest {

struct FirstAchievement : Ossel::IAchievementHooks {
    void CheckReveiew(const std::string&) override {}
    void CheckEndOfChapter(const std::string&) override {}
    void CheckProgress(const std::string&) override {}
    void ReportAC1() override { ++Reports; }
    void RequestReview() override {}
    int Reports = 0;
};

class CutsceneHarness : public PanelHarness {
public:
    CutsceneHarness()
        : Story(OSSEL_CUTSCENE_PACKAGE), Assets(std::string(OSSEL_SOURCE_DIR) + "/content"),
          Library(std::string(OSSEL_SOURCE_DIR) + "/content", &Assets)
    {
        Platform.Package = &Story;
        Platform.Install();
        World.Find("UI")->KeepAcrossSceneLoads();
        Ossel::IPanelHost::Current();
        Ossel::RegisterCutscenePanels(Panels());
        for (const char* name : {Ossel::UINameConfig::CutscenePanel, Ossel::UINameConfig::BlackScreenPanel}) {
            const std::string path = std::string("UI/") + name;
            Templates[path] = [this, path](Platform::World& world) -> Platform::GameObject* {
                auto made = Library.Instantiate(path, world, nullptr);
                if (!made.ok()) {
                    return nullptr;
                }
                if (EditTemplate) {
                    EditTemplate(*made.value());
                }
                return made.value();
            };
        }
        World.Scenes().Register(Ossel::CutsceneUI::NextScene, [](Platform::World&) {});
        Ossel::ManagerHooks::Get().Achievements = &Achievements;
        Ossel::CutsceneUI::SetVibrator(&Vibrator);
    }
    ~CutsceneHarness()
    {
        Ossel::CutsceneUI::SetVibrator(nullptr);
        Ossel::ManagerHooks::Get().Achievements = nullptr;
    }

    // A later launch with the game clock running, as after the title.
    void Begin()
    {
        Platform.Prefs.SetString("FirstTime", Ossel::TimeMaster::FormatDateTime(Ossel::LocalNow(Platform.Clock)));
        Launch();
        WorldFrames(1);
    }

    void Seconds(float seconds) { WorldFrames(static_cast<int>(seconds / Frame + 0.5f)); }

    Ossel::CutsceneUI* Cutscene()
    {
        return dynamic_cast<Ossel::CutsceneUI*>(Panels().GetUI(Ossel::UINameConfig::CutscenePanel));
    }
    // One tap on the circle's core, as the button hears it.
    void Tap(int times = 1)
    {
        auto* core = Cutscene()->Object().Find("MagicCircle/Core");
        auto* button = core != nullptr ? core->GetComponent<Platform::Button>() : nullptr;
        ASSERT_NE(button, nullptr);
        for (int i = 0; i < times; ++i) {
            button->OnPointerClick({});
            WorldFrames(1);
        }
    }
    Platform::Animator* CircleAnimator()
    {
        auto* cutscene = Cutscene();
        return cutscene != nullptr ? cutscene->Object().GetComponent<Platform::Animator>() : nullptr;
    }

    Larkspur::Storyboard::DirectoryPlotScriptSource Story;
    Platform::FolderAssets Assets;
    Platform::TemplateLibrary Library;
    // Applied to every template made (a test may add runes).
    std::function<void(Platform::GameObject&)> EditTemplate;
    FirstAchievement Achievements;
    Platform::RecordingVibrator Vibrator;
};

} // namespace OsselTest
