/*
 * Plays JSON scripts against a windowless host and checks the JSON lines they produce.
 * ScriptPlayer::FromText parses a script, then Run carries out its steps by calling the host to
 * deliver input, run frames, change focus or take screenshots. The host passes input and frames to
 * a real world with buttons and a list, and records clicks, focus changes and screenshot paths for
 * the tests to compare. Each step yields one output line, and a closing line gives the frame total
 * unless the game itself throws.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/frame/HeadlessDriver.h"
#include "platform/headless/ObjectPath.h"
#include "platform/headless/ScriptHost.h"
#include "platform/headless/ScriptPlayer.h"
#include "platform/input/EventSystem.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "platform/scroll/CellView.h"
#include "platform/scroll/RecyclingScroller.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Platform {
namespace {

// Rows of 100 units for the host's list.
class Rows : public ScrollListDataSource {
public:
    int GetNumberOfCells(RecyclingScroller&) override { return 100; }
    // 100 cells of 100 units are far longer than the 600-unit list, which leaves room for the
    // wheel step and the long drag that follows it.
    float GetCellViewSize(RecyclingScroller&, int) override { return 100; }
    CellView* GetCellView(RecyclingScroller& scroller, int, int) override
    {
        // The scroller gets a factory instead of a finished cell, so it can hand back a view it
        // already has under the same "Row" key.
        return scroller.GetCellView("Row", [](GameObject& content) {
            return &content.GetWorld().CreateObject("Row", &content).AddComponent<CellView>();
        });
    }
};

// A host without a window: frames on a hand-moved clock, a recorded focus
// trail, two option buttons and a scroll list below them.
class FakeHost : public ScriptHost {
public:
    FakeHost()
    {
        GameObject& canvas = Canvas::CreateRoot(world, "Canvas");
        GameObject& panel = world.CreateObject("ChoicePanel", &canvas);
        panel.Transform().SetSizeDelta({1000, 1000});
        // Options sit 300 apart and are 200 high, so 100 units separate them and no point lies on
        // both.
        for (int i = 0; i < 2; ++i) {
            GameObject& option = world.CreateObject("OptionUI", &panel);
            option.Transform().SetAnchoredPosition({0, i * 300.0f});
            option.Transform().SetSizeDelta({600, 200});
            option.AddComponent<Image>();
            auto& button = option.AddComponent<Button>();
            auto& text = world.CreateObject("Text", &option).AddComponent<Text>();
            text.SetText("Option " + std::to_string(i));
            // The index is captured by value because the loop variable is gone by the time a click
            // arrives. The connections are kept as long as the host.
            connections.push_back(button.OnClick().Connect([this, i] { clicked.push_back(i); }));
            // Both buttons write the same two fields, so they hold the frames of the latest press
            // and release, whichever option was used.
            connections.push_back(button.OnPress().Connect([this] { pressedAt = FrameCount(); }));
            connections.push_back(button.OnRelease().Connect([this] { releasedAt = FrameCount(); }));
        }
        GameObject& list = world.CreateObject("List", &canvas);
        // The 900 units between the list and the panel are the distance the drag test expects the
        // finger to cover.
        list.Transform().SetAnchoredPosition({0, -900});
        list.Transform().SetSizeDelta({1000, 600});
        scroller = &list.AddComponent<RecyclingScroller>();
        // The source must be set before the reload, which asks it for the cells.
        scroller->SetDataSource(&rows);
        scroller->ReloadData();
    }
    World& GetWorld() override { return world; }
    void RunFrame(double seconds) override
    {
        // The event system closes its frame only after the world has stepped, so input delivered
        // between two frames belongs to the step that follows it.
        driver.Step(seconds);
        events.EndFrame();
    }
    void Deliver(const InputEvent& event) override { events.Process(event); }
    bool Screenshot(const std::string& path, std::string& error) override
    {
        // Failure is the default: the path is not recorded, and the error text must turn up
        // unchanged in the step's output line.
        if (!screenshotsWork) {
            error = "no window";
            return false;
        }
        screenshots.push_back(path);
        return true;
    }
    // Focus, visibility and clock changes share one trail, so a test can check their order
    // relative to each other.
    void SetFocus(bool focused) override { trail.push_back(focused ? "focus" : "blur"); }
    void SetVisible(bool visible) override { trail.push_back(visible ? "show" : "hide"); }
    void MoveWallClock(double seconds) override
    {
        // The jump is only written down and world time does not move. The cast drops fractions, so
        // 3600.0 becomes "away 3600".
        trail.push_back("away " + std::to_string(static_cast<int>(seconds)));
    }
    // Read from the world, so the count goes on across several scripts played on the same host.
    long long FrameCount() const override { return static_cast<long long>(world.Time().frameCount); }

    // The world is declared before the driver and the event system because both are built from a
    // reference to it. Members are constructed in declaration order and destroyed in reverse.
    World world;
    HeadlessDriver driver{world};
    EventSystem events{world};
    std::vector<int> clicked;
    std::vector<std::string> trail;
    std::vector<Connection> connections;
    // -1 marks that no press or release has happened, since frame counts start at 0.
    long long pressedAt = -1, releasedAt = -1;
    Rows rows;
    RecyclingScroller* scroller = nullptr;
    bool screenshotsWork = false;
    std::vector<std::string> screenshots;
};

// Fails inside the game on a given frame.
class FailingHost : public FakeHost {
public:
    void RunFrame(double seconds) override
    {
        // Thrown before the step, so exactly three frames complete and the fourth call fails with
        // the count still at 3.
        if (FrameCount() == 3) throw std::runtime_error("engine stopped");
        FakeHost::RunFrame(seconds);
    }
};

std::vector<nlohmann::json> Lines(const std::string& out)
{
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    // The JSON parser throws on anything malformed, so stray text or a blank line in the output
    // fails the calling test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(ObjectPath, WildcardsAndIndexes)
{
    FakeHost host;
    // Resolve takes its name lookup as a function, and the tests give it the world's own search.
    auto find = [&](const std::string& name) { return host.world.Find(name); };
    GameObject* panel = host.world.Find("ChoicePanel");
    EXPECT_EQ(ObjectPath::Resolve("ChoicePanel/OptionUI", find), panel->Child(0));
    // The number after # counts from 0 among the matching children, so #1 is the second option.
    // Without it the first match is taken.
    EXPECT_EQ(ObjectPath::Resolve("ChoicePanel/OptionUI#1", find), panel->Child(1));
    // The star matches a child of any name, so this picks the panel's second child and then goes
    // on down to its Text.
    EXPECT_EQ(ObjectPath::Resolve("ChoicePanel/*#1/Text", find), panel->Child(1)->Child(0));
    // There are only two options, 0 and 1. An index past the end gives null and does not fall back
    // to the last match.
    EXPECT_EQ(ObjectPath::Resolve("ChoicePanel/OptionUI#2", find), nullptr);
    EXPECT_EQ(ObjectPath::Resolve("ChoicePanel/*/Missing", find), nullptr);
    EXPECT_EQ(ObjectPath::Resolve("Nothing/OptionUI", find), nullptr);
    EXPECT_EQ(ObjectPath::Resolve("", find), nullptr);
}

TEST(ScriptPlayer, StepsReportOkOrErrorAndTheRunGoesOn)
{
    // Good and refused steps are mixed on purpose: each must report in its own line, and a refusal
    // must not stop the steps after it.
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
    // Disables the first option only, so the press on it is refused while the tap on the second
    // still clicks.
    host.world.Find("ChoicePanel")->Child(0)->GetComponent<Button>()->SetInteractable(false);
    std::ostringstream out;
    // Failed steps do not change the exit status; they show only in their own lines.
    EXPECT_EQ(player.value().Run(host, out), 0);
    const auto lines = Lines(out.str());
    // Eleven steps plus the closing line. A step's line has the step's index, so lines[4] is the
    // press.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0]["ok"], true);
    EXPECT_EQ(lines[1]["ok"], true);
    EXPECT_EQ(host.clicked, (std::vector<int>{1}));
    EXPECT_EQ(lines[2]["error"], "not found: ChoicePanel/Nope");
    // Focus goes before the clock jumps and returns after it, so the game sees the whole absence
    // while unfocused.
    EXPECT_EQ(host.trail, (std::vector<std::string>{"blur", "away 3600", "focus"}));
    EXPECT_EQ(lines[4]["error"], "not interactable: ChoicePanel/OptionUI");
    EXPECT_EQ(lines[5]["ok"], true);
    // Only the presence of an error is checked here, so the wording for an unknown key may change
    // freely.
    EXPECT_TRUE(lines[6].contains("error"));
    EXPECT_EQ(lines[7]["objects"]["ChoicePanel/OptionUI#1"]["text"], "Option 1");
    EXPECT_EQ(lines[7]["objects"]["ChoicePanel/OptionUI#1"]["active"], true);
    // A path that leads nowhere appears as null under its own name, which keeps it distinct from
    // an object that was not asked for.
    EXPECT_TRUE(lines[7]["objects"]["ChoicePanel/Ghost"].is_null());
    EXPECT_EQ(lines[8]["error"], "no window");
    EXPECT_TRUE(lines[9].contains("error"));
    EXPECT_TRUE(lines[10].contains("error"));
    EXPECT_EQ(lines[11]["end"], true);
    // 5 frames, 2 for the tap, 1 after focus returns, none for the refused press, 1 for the key.
    EXPECT_EQ(lines[11]["frames"], 5 + 2 + 1 + 1);
}

TEST(ScriptPlayer, AMinimisedWindowLosesFocusThenHidesAndComesBackInTheOtherOrder)
{
    auto player = ScriptPlayer::FromText(R"({"steps": [{"minimise_s": 2}]})");
    ASSERT_TRUE(player.ok()) << player.error();
    FakeHost host;
    std::ostringstream out;
    EXPECT_EQ(player.value().Run(host, out), 0);
    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["ok"], true);
    EXPECT_EQ(host.trail, (std::vector<std::string>{"blur", "hide", "show", "focus"}));
    // Two seconds of frames run while minimised, then one with the window back.
    EXPECT_EQ(lines[1]["frames"], 120 + 1);
}

TEST(ScriptPlayer, PauseWaitsForALineOnItsInputOnceItsOwnLineIsOut)
{
    auto player = ScriptPlayer::FromText(R"({"steps": [{"frames": 2}, {"pause": true}, {"frames": 3}]})");
    ASSERT_TRUE(player.ok()) << player.error();
    FakeHost host;
    // An input stream that records how much output was there when it was first read.
    struct WatchingBuffer : std::streambuf {
        std::ostringstream* out = nullptr;
        std::string data = "go\n";
        std::string seen;
        // The stream calls this when it has no characters left. The first call notes the output so
        // far and supplies the whole line; the second reports the end.
        int_type underflow() override
        {
            if (!seen.empty()) return traits_type::eof();
            // The bar makes the note non-empty even if nothing had been written yet. Without it
            // the emptiness test above could not tell a first read from a later one.
            seen = out->str() + "|";
            setg(data.data(), data.data(), data.data() + data.size());
            return traits_type::to_int_type(data[0]);
        }
    } buffer;
    std::ostringstream out;
    // Must be set before Run, since the first read follows this pointer.
    buffer.out = &out;
    std::istream in(&buffer);
    EXPECT_EQ(player.value().Run(host, out, in), 0);
    // Both lines are already out when input is first read, so whoever answers a pause can see that
    // the script has reached it.
    EXPECT_EQ(buffer.seen, "{\"step\":0,\"ok\":true}\n{\"step\":1,\"ok\":true}\n|");
    // The pause consumed the whole line, newline included, so nothing is left for a later one.
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
    // 2 + 3 frames: waiting adds none.
    EXPECT_EQ(Lines(out.str()).back()["frames"], 5);
}

// Plays a script on a host and returns its lines.
std::vector<nlohmann::json> Play(ScriptHost& host, const std::string& script, int expectedStatus = 0)
{
    auto player = ScriptPlayer::FromText(script);
    EXPECT_TRUE(player.ok()) << player.error();
    // A function that returns a value cannot use the ASSERT macros, so a bad script is reported
    // above and left here before value() is touched.
    if (!player.ok()) return {};
    std::ostringstream out;
    EXPECT_EQ(player.value().Run(host, out), expectedStatus);
    return Lines(out.str());
}

TEST(ScriptPlayer, TimeHoldsWheelAndDragsReachTheGame)
{
    FakeHost host;
    host.screenshotsWork = true;
    auto lines = Play(host, R"({"steps": [
        {"run_s": 0.5},
        {"press": "ChoicePanel/OptionUI#1", "hold_s": 1},
        {"scroll": "List", "by": 300},
        {"screenshot": "shot.png"},
        {"screenshot": 7}
    ]})");
    ASSERT_EQ(lines.size(), 6u);
    // 30 frames for the half second, 60 for the hold and two single ones make 92 frames of 1/60 s.
    EXPECT_NEAR(host.world.Time().time, 0.5 + 1 + 1.0 / 60 + 1.0 / 60, 1e-9);
    // Held for a second of frames, then released over the button: a click too.
    EXPECT_EQ(host.releasedAt - host.pressedAt, 60);
    EXPECT_EQ(host.clicked, (std::vector<int>{1}));
    EXPECT_FLOAT_EQ(host.scroller->ScrollPosition(), 300);
    EXPECT_EQ(host.screenshots, (std::vector<std::string>{"shot.png"}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)]["ok"], true) << i;
    // A screenshot step needs a path, so a number is refused before the host records anything.
    EXPECT_TRUE(lines[4].contains("error"));
    // This is the first script on a new host, so the total in the closing line equals the host's
    // own count.
    EXPECT_EQ(lines[5]["frames"], host.FrameCount());

    // A finger moving up from the list to the panel above scrolls the list down,
    // past the distance that only starts the drag.
    const float before = host.scroller->ScrollPosition();
    lines = Play(host, R"({"steps": [{"drag": {"from": "List", "to": "ChoicePanel", "s": 0.5}}]})");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["ok"], true);
    // From 300, a finger path of 900 must reach at least 1200 less the threshold. It is a lower
    // bound because movement may go on after the finger lifts.
    EXPECT_GE(host.scroller->ScrollPosition(), before + 900 - EventSystem::kDragThreshold);
    // Still the one click from the first script: letting go over the panel after a drag is not a
    // click.
    EXPECT_EQ(host.clicked.size(), 1u);

    lines = Play(host, R"({"steps": [
        {"drag": {"from": "List/Nope", "to": "ChoicePanel"}},
        {"drag": {"from": "List"}},
        {"scroll": "List"},
        {"run_s": -1},
        {"dump": ["List", 3]}
    ]})");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0]["error"], "not found: List/Nope");
    for (std::size_t i = 1; i < 5; ++i) EXPECT_TRUE(lines[i].contains("error")) << i;
}

TEST(ScriptPlayer, DumpsCarryTheWarningsSinceTheLastDump)
{
    FakeHost host;
    // The handler logs once below warning level and once at it, so the dump must filter by level
    // as well as collect.
    Connection c = host.world.Find("ChoicePanel")->Child(0)->GetComponent<Button>()->OnClick().Connect([] {
        Log::Info("quiet");
        Log::Warning("option {} chosen", 0);
    });
    const auto lines = Play(host, R"({"steps": [{"tap": "ChoicePanel/OptionUI"}, {"dump": []}, {"dump": []}]})");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["log"], nlohmann::json::array({"option 0 chosen"}));
    // The first dump took the warning with it, so the second has an empty list, though the key is
    // still there.
    EXPECT_EQ(lines[2]["log"], nlohmann::json::array());
    EXPECT_TRUE(lines[1]["objects"].empty());
}

TEST(ScriptPlayer, AGameFailureEndsTheRunWithAnErrorLine)
{
    FailingHost host;
    // Step 0 runs two frames. Step 1 completes a third and throws on its next, so the run ends
    // with status 3 and the last step never starts.
    auto lines = Play(host, R"({"steps": [{"frames": 2}, {"frames": 5}, {"frames": 1}]})", 3);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["ok"], true);
    // The whole object is compared, so the line holds only the error, with no step number and no
    // closing line after it.
    EXPECT_EQ(lines[1], nlohmann::json({{"error", "engine stopped"}}));
}

TEST(ScriptPlayer, BrokenScriptsAreRefused)
{
    // In turn: text that is not complete JSON, a top level that is not an object, steps that are
    // not a list, a window of zero width, storage of the wrong type and an unknown render word. An
    // empty list of steps is valid.
    EXPECT_FALSE(ScriptPlayer::FromText("{").ok());
    EXPECT_FALSE(ScriptPlayer::FromText("[]").ok());
    EXPECT_FALSE(ScriptPlayer::FromText(R"({"steps": 3})").ok());
    EXPECT_FALSE(ScriptPlayer::FromText(R"({"steps": [], "window": [0, 10]})").ok());
    EXPECT_FALSE(ScriptPlayer::FromText(R"({"steps": [], "storage": 5})").ok());
    EXPECT_FALSE(ScriptPlayer::FromText(R"({"steps": [], "render": "sometimes"})").ok());
    EXPECT_TRUE(ScriptPlayer::FromText(R"({"steps": []})").ok());
}

TEST(ScriptPlayer, RenderSettingChoosesWhichFramesAreDrawn)
{
    const struct {
        const char* script;
        bool drawEveryFrame;
    } cases[] = {
        {R"({"steps": []})", true},
        {R"({"steps": [], "render": "every_frame"})", true},
        {R"({"steps": [], "render": "screenshots"})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        auto player = ScriptPlayer::FromText(c.script);
        ASSERT_TRUE(player.ok()) << player.error();
        // Leaving the setting out means the same as "every_frame"; only "screenshots" turns it
        // off.
        EXPECT_EQ(player.value().Settings().drawEveryFrame, c.drawEveryFrame);
    }
}

} // namespace
} // namespace Platform
