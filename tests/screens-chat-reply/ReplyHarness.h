#pragma once

// The managers, the real panel manager and the shipped templates of the
// input bar, the choice panel and its options, on the fixture story: its
// first chapter ends after 9060 s in decision 1 ("Left" to chapter 2,
// "Right" to chapter 3, default chapter 3 after 30 s, shown 2 s after the
// chapter's end). Its replies: "Go " (0.5 s) + "left"; "Go right" in one
// piece; 1 s before typing, 0.2 s after, 0.3 s before the answer.

#include "platform/templates/FolderAssets.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "screens/chat/ReplyPanels.h"
#include "screens/chat/SmoothSlide.h"
#include "screens/chat/classic/ChoiceUI.h"
#include "screens/chat/classic/InputUI.h"
#include "ui/PanelHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace OsselTest {

// What the bus carried of the events the reply panels send.
class BusRecorder : public Ossel::IEventObserver {
public:
    BusRecorder() { Ossel::EventHandler::Register(this, {Ossel::EventID::OnShowBottom, Ossel::EventID::OnReloadUI}); }
    void HandleEvent(const Ossel::EventData& resp) override
    {
        if (const auto* bottom = dynamic_cast<const Ossel::ShowBottomEvent*>(&resp)) {
            Bottoms.push_back({bottom->Show, bottom->UIName});
        } else if (const auto* reload = dynamic_cast<const Ossel::ReloadUIEvent*>(&resp)) {
            Reloads.push_back(reload->JumpToEnd);
        }
    }
    bool Closed(const std::string& name) const
    {
        for (const auto& [show, ui] : Bottoms) {
            if (!show && ui == name) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::pair<bool, std::string>> Bottoms;
    std::vector<bool> Reloads;
};

class ReplyHarness : public PanelHarness {
public:
    static constexpr double ChapterEnd = 9060.0;
    static constexpr double PromptWait = 2.0;

    ReplyHarness() : Content(std::string(OSSEL_SOURCE_DIR) + "/content"), Assets(Content), Library(Content, &Assets)
    {
        for (const char* name :
             {"InputPanel", "ChoicePanel", "OptionUI", "FancyInputPanel", "FancyChoicePanel", "FancyOptionUI"}) {
            const std::string path = std::string("UI/") + name;
            Templates[path] = [this, path](Platform::World& world) -> Platform::GameObject* {
                auto made = Library.Instantiate(path, world, nullptr);
                return made ? made.value() : nullptr;
            };
        }
        for (const char* sprite : {"inputbutton_active", "inputbutton_inactive", "settingsbutton_active",
                                   "settingsbutton_inactive", "fancysettings"}) {
            std::ifstream file(std::string(OSSEL_SOURCE_DIR) + "/content/bundles/sprite/" + sprite + ".png",
                               std::ios::binary);
            Platform.Bundles.Add(std::string("Android/sprite/") + sprite + ".data", sprite,
                                 std::string(std::istreambuf_iterator<char>(file), {}));
        }
        Platform.Bundles.AutoComplete = true;
    }

    // Starts the game with the reply panels known to the panel manager.
    void Start()
    {
        Launch();
        Ossel::RegisterReplyPanels(Panels());
    }

    // Starts the game and opens the classic chat's reply panels in the
    // chat scene's order.
    void Open()
    {
        Start();
        Choice = Panels().ShowUI<Ossel::ChoiceUI>(Ossel::UINameConfig::ChoicePanel);
        Input = Panels().ShowUI<Ossel::InputUI>(Ossel::UINameConfig::InputPanel);
        WorldFrames(2);
    }

    // Runs the story to the decision's prompt and the driver's second
    // before it presents the choice.
    void ReachDecision()
    {
        Skip(Larkspur::TimeSpan::FromSeconds(static_cast<std::int64_t>(ChapterEnd + PromptWait)));
        WorldFrames(55);
    }

    // Frames of world and managers for `seconds`.
    void RunSeconds(double seconds) { WorldFrames(static_cast<int>(seconds / Frame + 0.5)); }

    Platform::Vector2 Position(const Platform::Component& panel) const
    {
        return Ossel::PlanePosition(panel.Transform());
    }
    std::string Typed() const
    {
        auto* box = Input->Object().GetComponentInChildren<Platform::InputField>(true);
        return box != nullptr ? box->GetText() : "<no input box>";
    }
    void Tap(Platform::GameObject* object)
    {
        ASSERT_NE(object, nullptr);
        auto* button = object->GetComponentInChildren<Platform::Button>(true);
        ASSERT_NE(button, nullptr);
        button->OnClick().Emit();
    }
    void TapOption(std::size_t index)
    {
        ASSERT_LT(index, Choice->Options().size());
        Tap(&Choice->Options()[index]->Object());
    }
    const Larkspur::Progress& LastProgress() { return *Driver().State()->Progression().back(); }

    std::string Content;
    Platform::FolderAssets Assets;
    Platform::TemplateLibrary Library;
    Ossel::ChoiceUI* Choice = nullptr;
    Ossel::InputUI* Input = nullptr;
};

} // namespace OsselTest
