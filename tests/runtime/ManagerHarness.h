#pragma once

// Runs the managers together headlessly: the fake platform, the fixture
// package (tests/fixtures/runtime/package), a recording panel host and the
// start-up object, driven by frames of a fixed length and a manual clock.

#include "runtime/Fakes.h"
#include "runtime/core/IPanelHost.h"
#include "runtime/core/ManagerHooks.h"
#include "runtime/core/SceneTracker.h"
#include "runtime/game/GameMaster.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/TimeMaster.h"
#include "story/storyboard/PlotScriptSource.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OsselTest {

// The save-error panel as the manager sees it.
struct FakeSaveErrorPanel : Ossel::IPanel, Ossel::ISaveErrorView {
    void UpdateErrorText(const std::string& text) override { Reason = text; }
    std::string Reason;
};

class RecordingPanels : public Ossel::IPanelHost {
public:
    void ShowPanel(const std::string& name, const std::any& param) override
    {
        Shown.push_back(name);
        Params[name] = param;
        Open[name] = true;
    }
    void HidePanel(const std::string& name) override { Open[name] = false; }
    bool IsPanelOpen(const std::string& name) const override
    {
        auto it = Open.find(name);
        return it != Open.end() && it->second;
    }
    Ossel::IPanel* FindPanel(const std::string& name) const override
    {
        if (name == "SaveError" && IsPanelOpen(name)) {
            return &SaveError;
        }
        return nullptr;
    }
    void SetScreenEffectIntensity(int intensity) override { Intensity = intensity; }

    bool WasShown(const std::string& name) const { return std::find(Shown.begin(), Shown.end(), name) != Shown.end(); }

    std::vector<std::string> Shown;
    std::map<std::string, bool> Open;
    // The last parameter each panel was shown with.
    std::map<std::string, std::any> Params;
    mutable FakeSaveErrorPanel SaveError;
    int Intensity = -1;
};

class ManagerHarness {
public:
    static constexpr float Frame = 0.02f;

    ManagerHarness() : Package(std::string(OSSEL_FIXTURE_DIR) + "/runtime/package")
    {
        Ossel::GameMaster::RelaunchManagers();
        Platform.Package = &Package;
        Platform.Install();
        Ossel::IPanelHost::SetCurrent(&Panels);
        Ossel::ManagerHooks::Get() = {};
        Ossel::SceneTracker::SceneLoaded(Ossel::SceneTracker::ScrollScene);
    }
    ~ManagerHarness()
    {
        Game.reset();
        Ossel::GameMaster::RelaunchManagers();
        Ossel::IPanelHost::SetCurrent(nullptr);
    }
    ManagerHarness(const ManagerHarness&) = delete;
    ManagerHarness& operator=(const ManagerHarness&) = delete;

    // Creates the start-up object; on a first run confirms the consent
    // panel, otherwise runs the frame after which the managers start. The
    // clock is then started as the title screen would.
    void Launch(bool startClock = true)
    {
        Game = std::make_unique<Ossel::GameMaster>();
        Game->Create();
        if (Ossel::TimeMaster::Instance()->IsFirstTime) {
            Ossel::GameMaster::InitScrollScene();
        } else {
            Frames(1);
        }
        Ossel::TimeMaster::Instance()->Timing = startClock;
    }

    // Quit as the platform does, then start the game anew on the same storage.
    void Relaunch(Larkspur::TimeSpan away = {})
    {
        Game->OnApplicationFocus(false);
        Game->OnApplicationQuit();
        Game.reset();
        Ossel::GameMaster::RelaunchManagers();
        Advance(Platform.Clock, away);
        Launch();
    }

    // N frames, one fixed step each; the wall clock moves along.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Advance(Platform.Clock, Larkspur::TimeSpan::FromMilliseconds(20));
            Game->FixedUpdate(Frame);
            Game->Update(Frame);
        }
    }

    // A long stretch of wall time in one clock step, then one frame: the
    // clock catches it up as it does after a sleep.
    void Skip(Larkspur::TimeSpan span)
    {
        Advance(Platform.Clock, span);
        Frames(1);
    }

    Ossel::StateMaster& Driver() { return *Ossel::StateMaster::Instance(); }
    Larkspur::DateTime Start() const { return Larkspur::DateTime::FromCivil(2026, 1, 1, 9, 0, 0); }

    Larkspur::Storyboard::DirectoryPlotScriptSource Package;
    FakePlatform Platform;
    RecordingPanels Panels;
    std::unique_ptr<Ossel::GameMaster> Game;
};

} // namespace OsselTest
