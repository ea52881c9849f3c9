#pragma once

// The managers and the real panel manager with the achievement panels built
// from their shipped templates (content/UI), game services that record what
// they are told, and the achievement rules started as the game starts them.

#include "achievements/AchievementMaster.h"
#include "achievements/AchievementPanels.h"
#include "common/RecordingGameServices.h"
#include "platform/services/GameServices.h"
#include "platform/templates/FolderAssets.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/widgets/Text.h"
#include "runtime/core/PlatformServices.h"
#include "ui/PanelHarness.h"

#include <string>
#include <vector>

namespace OsselTest {

class AchievementHarness : public PanelHarness {
public:
    AchievementHarness()
        : Assets(std::string(OSSEL_SOURCE_DIR) + "/content"),
          Library(std::string(OSSEL_SOURCE_DIR) + "/content", &Assets)
    {
        for (const char* name : {"LocalAchievements", "PushAchievementUI", "Achievement Notice"}) {
            const std::string path = std::string("UI/") + name;
            Templates[path] = [this, path](Platform::World& world) -> Platform::GameObject* {
                auto made = Library.Instantiate(path, world, nullptr);
                return made.ok() ? made.value() : nullptr;
            };
        }
    }
    ~AchievementHarness() { Ossel::AchievementMaster::Relaunch(); }

    // Starts the managers, then the panels and the rules as the game does.
    void Start()
    {
        Launch();
        Ossel::PlatformServices::Get().GameServices = &Services;
        Ossel::IPanelHost::Current();
        Ossel::RegisterAchievementPanels(Panels());
    }

    Ossel::AchievementMaster& Rules() { return *Ossel::AchievementMaster::Existing(); }

    void Unlock(std::initializer_list<const char*> chapters)
    {
        for (const char* chapter : chapters) {
            Driver().UnlockChapters.emplace_back(chapter);
        }
    }

    void Seconds(float seconds) { WorldFrames(static_cast<int>(seconds / Frame + 0.5f)); }

    Platform::GameObject* Child(const char* panel, const std::string& path)
    {
        auto* ui = Panels().GetUI(panel);
        return ui != nullptr ? ui->Object().Find(path) : nullptr;
    }
    Platform::Text* TextWidget(const char* panel, const std::string& path)
    {
        auto* child = Child(panel, path);
        return child != nullptr ? child->GetComponent<Platform::Text>() : nullptr;
    }
    std::string TextOf(const char* panel, const std::string& path)
    {
        auto* text = TextWidget(panel, path);
        return text != nullptr ? text->GetText() : "<missing>";
    }

    Platform::FolderAssets Assets;
    Platform::TemplateLibrary Library;
    RecordingGameServices Services;
};

} // namespace OsselTest
