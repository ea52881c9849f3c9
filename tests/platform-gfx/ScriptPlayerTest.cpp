#include <gtest/gtest.h>

#include <sstream>

#include "platform/frame/HeadlessDriver.h"
#include "platform/headless/ObjectPath.h"
#include "platform/headless/ScriptHost.h"
#include "platform/headless/ScriptPlayer.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Platform {
namespace {

// A host without a window: frames on a hand-moved clock, a recorded focus trail.
class FakeHost : public ScriptHost {
public:
    FakeHost() {
        GameObject& canvas = Canvas::CreateRoot(world, "Canvas");
        GameObject& panel = world.CreateObject("ChoicePanel", &canvas);
        panel.Transform().SetSizeDelta({1000, 1000});
        for (int i = 0; i < 2; ++i) {
            GameObject& option = world.CreateObject("OptionUI", &panel);
            option.Transform().SetAnchoredPosition({0, i * 300.0f});
            option.Transform().SetSizeDelta({600, 200});
            option.AddComponent<Image>();
            auto& button = option.AddComponent<Button>();
            auto& text = world.CreateObject("Text", &option).AddComponent<Text>();
            text.SetText("Option " + std::to_string(i));
            connections.push_back(button.OnClick().Connect([this, i] { clicked.push_back(i); }));
        }
    }
    World& GetWorld() override { return world; }
    void RunFrame(double seconds) override {
        driver.Step(seconds);
        events.EndFrame();
    }
    void Deliver(const InputEvent& event) override { events.Process(event); }
    bool Screenshot(const std::string&, std::string& error) override {
        error = "no window";
        return false;
    }
    void SetFocus(bool focused) override { trail.push_back(focused ? "focus" : "blur"); }
    void MoveWallClock(double seconds) override { trail.push_back("away " + std::to_string(static_cast<int>(seconds))); }
    long long FrameCount() const override { return static_cast<long long>(world.Time().frameCount); }

    World world;
    HeadlessDriver driver{world};
    EventSystem events{world};
    std::vector<int> clicked;
    std::vector<std::string> trail;
    std::vector<Connection> connections;
};

std::vector<nlohmann::json> Lines(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(ObjectPath, WildcardsAndIndexes) {
    FakeHost host;
    auto find = [&](const std::string& name) { return host.world.Find(name); };
    GameObject* panel = host.world.Find("ChoicePanel");
    EXPECT_EQ(ObjectPath::Resolve("ChoicePanel/OptionUI", find), panel->Child(0));
    EXPECT_EQ(ObjectPath::Resolve("ChoicePanel/OptionUI#1", find), panel->Child(1));
    EXPECT_EQ(ObjectPath::Resolve("ChoicePanel/*#1/Text", find), panel->Child(1)->Child(0));
    EXPECT_EQ(ObjectPath::Resolve("ChoicePanel/OptionUI#2", find), nullptr);
    EXPECT_EQ(ObjectPath::Resolve("ChoicePanel/*/Missing", find), nullptr);
    EXPECT_EQ(ObjectPath::Resolve("Nothing/OptionUI", find), nullptr);
    EXPECT_EQ(ObjectPath::Resolve("", find), nullptr);
}

TEST(ScriptPlayer, StepsReportOkOrErrorAndTheRunGoesOn) {
    auto player = ScriptPlayer::FromText(R"({"window": [300, 600], "steps": [
        {"frames": 5},
        {"tap": "ChoicePanel/OptionUI#1"},
        {"tap": "ChoicePanel/Nope"},
        {"away_s": 3600},
        {"press": "ChoicePanel/OptionUI", "hold_s": 0.5},
        {"key": "Escape"},
        {"key": "Space"},
        {"dump": ["ChoicePanel/OptionUI#1", "ChoicePanel/Ghost"]},
        {"screenshot": "x.png"},
        {"dance": 1},
        {"relaunch": true}
    ]})");
    ASSERT_TRUE(player.ok()) << player.error();
    EXPECT_EQ(player.value().Settings().windowWidth, 300);
    FakeHost host;
    host.world.Find("ChoicePanel")->Child(0)->GetComponent<Button>()->SetInteractable(false);
    std::ostringstream out;
    EXPECT_EQ(player.value().Run(host, out), 0);
    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0]["ok"], true);
    EXPECT_EQ(lines[1]["ok"], true);
    EXPECT_EQ(host.clicked, (std::vector<int>{1}));
    EXPECT_EQ(lines[2]["error"], "not found: ChoicePanel/Nope");
    EXPECT_EQ(host.trail, (std::vector<std::string>{"blur", "away 3600", "focus"}));
    EXPECT_EQ(lines[4]["error"], "not interactable: ChoicePanel/OptionUI");
    EXPECT_EQ(lines[5]["ok"], true);
    EXPECT_TRUE(lines[6].contains("error"));
    EXPECT_EQ(lines[7]["objects"]["ChoicePanel/OptionUI#1"]["text"], "Option 1");
    EXPECT_EQ(lines[7]["objects"]["ChoicePanel/OptionUI#1"]["active"], true);
    EXPECT_TRUE(lines[7]["objects"]["ChoicePanel/Ghost"].is_null());
    EXPECT_EQ(lines[8]["error"], "no window");
    EXPECT_TRUE(lines[9].contains("error"));
    EXPECT_TRUE(lines[10].contains("error"));
    EXPECT_EQ(lines[11]["end"], true);
    // 5 frames, 2 for the tap, 1 after focus returns, none for the refused press, 1 for the key.
    EXPECT_EQ(lines[11]["frames"], 5 + 2 + 1 + 1);
}

TEST(ScriptPlayer, BrokenScriptsAreRefused) {
    EXPECT_FALSE(ScriptPlayer::FromText("{").ok());
    EXPECT_FALSE(ScriptPlayer::FromText("[]").ok());
    EXPECT_FALSE(ScriptPlayer::FromText(R"({"steps": 3})").ok());
    EXPECT_FALSE(ScriptPlayer::FromText(R"({"steps": [], "window": [0, 10]})").ok());
    EXPECT_FALSE(ScriptPlayer::FromText(R"({"steps": [], "storage": 5})").ok());
    EXPECT_TRUE(ScriptPlayer::FromText(R"({"steps": []})").ok());
}

}  // namespace
}  // namespace Platform
