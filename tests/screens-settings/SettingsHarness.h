/*
 * Gives the settings tests a running game whose panels they reach by panel name and child path.
 * The constructor registers the panels and their template factories, OpenChat then launches the
 * game, and Child is the lookup on which TextOf and Tap rest. The settings services are one shared
 * object that the constructor points at this harness and the destructor clears, so only one
 * harness should exist at a time.
 */
#pragma once

// The managers and the real panel manager with the settings sheet, the help,
// the confirmation and the language panel built from their shipped templates
// (content/UI); the search and local achievement panels are empty objects.
// Records the bottom panels announced on the bus and the addresses opened.

#include "platform/device/UrlOpener.h"
#include "platform/templates/FolderAssets.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "screens/menus/SettingsPanels.h"
#include "screens/menus/SettingsServices.h"
#include "ui/PanelHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace OsselTest {

struct BottomRecorder : Ossel::IEventObserver {
    BottomRecorder() { Ossel::EventHandler::Register(this, Ossel::EventID::OnShowBottom); }
    ~BottomRecorder() override { Ossel::EventHandler::Remove(this); }
    void HandleEvent(const Ossel::EventData& resp) override
    {
        if (const auto* bottom = dynamic_cast<const Ossel::ShowBottomEvent*>(&resp)) {
            // Puts showing and hiding into one ordered list, for example "+SettingsPanel" and
            // later "-SettingsPanel".
            Shown.push_back((bottom->Show ? "+" : "-") + bottom->UIName);
        }
    }
    std::vector<std::string> Shown;
};

class SettingsHarness : public PanelHarness {
public:
    SettingsHarness()
        : Assets(std::string(OSSEL_SOURCE_DIR) + "/content"),
          Library(std::string(OSSEL_SOURCE_DIR) + "/content", &Assets)
    {
        Ossel::IPanelHost::Current();
        Ossel::RegisterSettingsPanels(Panels());
        for (const char* name : {"SettingsPanel", "HelpPanel", "ConfirmationPanel", "LanguagePanel"}) {
            const std::string path = std::string("UI/") + name;
            Templates[path] = [this, path](Platform::World& world) -> Platform::GameObject* {
                auto made = Library.Instantiate(path, world, nullptr);
                return made.ok() ? made.value() : nullptr;
            };
        }
        for (const char* name : {"SearchPanel", "LocalAchievements"}) {
            Templates[std::string("UI/") + name] = [name](Platform::World& world) { return &world.CreateObject(name); };
        }
        // Starts from empty services, so nothing set by an earlier test remains, and then sends
        // opened addresses to the recorder.
        Ossel::SettingsServices::Get() = {};
        Ossel::SettingsServices::Get().Urls = &Urls;
    }
    // Urls is destroyed with the harness, so the shared services must not go on pointing at it.
    ~SettingsHarness() { Ossel::SettingsServices::Get() = {}; }

    // The game started and in its chat, the settings sheet made (closed) as
    // the chat scene makes it.
    void OpenChat()
    {
        Launch();
        Panels().ShowUI(Ossel::UINameConfig::SettingsPanel);
        WorldFrames(1);
    }

    Platform::GameObject* Child(const char* panel, const std::string& path)
    {
        auto* ui = Panels().GetUI(panel);
        return ui != nullptr ? ui->Object().Find(path) : nullptr;
    }
    std::string TextOf(const char* panel, const std::string& path)
    {
        auto* child = Child(panel, path);
        auto* text = child != nullptr ? child->GetComponent<Platform::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<missing>";
    }
    // Calls the button's click handler directly, without checking that the panel is open or
    // uncovered. A failed ASSERT leaves only this method; the calling test goes on.
    void Tap(const char* panel, const std::string& path)
    {
        auto* child = Child(panel, path);
        ASSERT_NE(child, nullptr) << panel << "/" << path;
        auto* button = child->GetComponent<Platform::Button>();
        ASSERT_NE(button, nullptr) << panel << "/" << path;
        button->OnPointerClick({});
    }
    bool Open(const char* name) { return Panels().IsUIOpen(name); }
    bool WaitTime() { return Driver().State()->WaitTime(); }
    // Rounds to the nearest whole frame. With 1/60 s frames 0.7 s is 42 frames, which plain
    // truncation could turn into 41 through float error.
    void Seconds(float seconds) { WorldFrames(static_cast<int>(seconds / Frame + 0.5f)); }

    Platform::FolderAssets Assets;
    Platform::TemplateLibrary Library;
    Platform::RecordingUrlOpener Urls;
    BottomRecorder Bottoms;
};

} // namespace OsselTest
