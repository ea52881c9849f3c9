#pragma once

// The managers and the real panel manager with the menu panels built from
// their shipped templates (content/UI) and the pictures they name, as the
// game builds them; other panels are empty. Records the
// endings announced on the bus and the first achievement.

#include "platform/templates/FolderAssets.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/widgets/Text.h"
#include "runtime/core/ManagerHooks.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "screens/menus/MenuPanels.h"
#include "ui/PanelHarness.h"

#include <string>
#include <vector>

namespace OsselTest {

struct RecordingAchievements : Ossel::IAchievementHooks {
    void CheckReveiew(const std::string&) override {}
    void CheckEndOfChapter(const std::string&) override {}
    void CheckProgress(const std::string&) override {}
    void ReportAC1() override { ++FirstReports; }
    void RequestReview() override {}
    int FirstReports = 0;
};

struct EndingRecorder : Ossel::IEventObserver {
    EndingRecorder() { Ossel::EventHandler::Register(this, Ossel::EventID::OnReachEnding); }
    ~EndingRecorder() override { Ossel::EventHandler::Remove(this); }
    void HandleEvent(const Ossel::EventData& resp) override
    {
        if (const auto* reached = dynamic_cast<const Ossel::ReachEndingEvent*>(&resp)) {
            Endings.push_back(reached->EndingID);
        }
    }
    std::vector<std::string> Endings;
};

class MenuHarness : public PanelHarness {
public:
    MenuHarness()
        : Assets(std::string(OSSEL_SOURCE_DIR) + "/content"),
          Library(std::string(OSSEL_SOURCE_DIR) + "/content", &Assets)
    {
        // The game's canvas root outlives scene loads; the panels live on it.
        World.Find("UI")->KeepAcrossSceneLoads();
        // Sets the panel manager up on the harness's world.
        Ossel::IPanelHost::Current();
        Ossel::RegisterMenuPanels(Panels());
        for (const char* name : {"NotificationConfirmation", "CorvelSplash", "SplashScreenPanel", "MainPanel",
                                 "TransitionPanel", "EndingPanel", "GameOverPanel"}) {
            const std::string path = std::string("UI/") + name;
            Templates[path] = [this, path](Platform::World& world) -> Platform::GameObject* {
                auto made = Library.Instantiate(path, world, nullptr);
                return made.ok() ? made.value() : nullptr;
            };
        }
        Ossel::ManagerHooks::Get().Achievements = &Achievements;
    }
    ~MenuHarness() { Ossel::ManagerHooks::Get().Achievements = nullptr; }

    // Starts the game as the platform does: on a first run only the notice
    // shows; otherwise the managers start one frame later.
    void Start()
    {
        Game = std::make_unique<Ossel::GameMaster>();
        Game->Create();
    }
    // A start on a device that has run the game before.
    void StartAgain()
    {
        Platform.Prefs.SetString("FirstTime", Ossel::TimeMaster::FormatDateTime(Ossel::LocalNow(Platform.Clock)));
        Start();
        WorldFrames(1);
    }

    void Seconds(float seconds) { WorldFrames(static_cast<int>(seconds / Frame + 0.5f)); }

    template <class T> T* Panel(const char* name) { return dynamic_cast<T*>(Panels().GetUI(name)); }
    bool Open(const char* name) { return Panels().IsUIOpen(name); }
    Platform::GameObject* Child(const char* panel, const char* path)
    {
        auto* ui = Panels().GetUI(panel);
        return ui != nullptr ? ui->Object().Find(path) : nullptr;
    }
    std::string TextOf(const char* panel, const char* path)
    {
        auto* child = Child(panel, path);
        auto* text = child != nullptr ? child->GetComponent<Platform::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<missing>";
    }
    // The names of the panels under the canvas root, in drawing order.
    std::vector<std::string> PanelOrder()
    {
        std::vector<std::string> names;
        auto* root = Panels().UIRoot();
        if (root == nullptr) {
            return names;
        }
        for (auto* child : root->Children()) {
            if (!child->IsDestroyed()) {
                names.push_back(child->Name());
            }
        }
        return names;
    }

    Platform::FolderAssets Assets;
    Platform::TemplateLibrary Library;
    RecordingAchievements Achievements;
};

} // namespace OsselTest
