// The real game on a script played with the keyboard alone, no pointer event:
// the notice and the title by Tab and Return, the first decision by 1, the
// second by the arrow keys and Return, the reply sent early by Return, the
// chat scrolled back by Page Up and to its end by End, the settings opened
// from the focused settings button and closed by Escape. The dumps' "focus"
// names the button in the focus ring.

#include "common/GamePlay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json Key(const char* name) { return {{"key", name}}; }

std::vector<std::string> Replies(const json& dump)
{
    std::vector<std::string> replies;
    for (const auto& message : dump["messages"]) {
        if (message["type"] == 3) {
            replies.push_back(message["text"]);
        }
    }
    return replies;
}

std::string Focus(const json* dump) { return dump != nullptr && (*dump)["focus"].is_string() ? (*dump)["focus"] : ""; }

TEST(KeyboardPlayTest, TheOpeningPlaysWithTheKeyboardAlone)
{
    const fs::path dir = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "keyboard-play";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const json steps = json::array({
        {{"frames", 5}},
        Key("Tab"),
        {{"dump", json::array()}},
        Key("Return"),
        {{"run_s", 14}},
        Key("Tab"),
        {{"dump", json::array()}},
        Key("Return"),
        {{"run_s", 80.6}},
        {{"dump", json::array()}},
        Key("1"), // 10
        {{"run_s", 90}},
        {{"dump", json::array()}},
        Key("Down"),
        Key("Down"),
        {{"dump", json::array()}},
        Key("Return"),
        {{"frames", 40}},
        {{"dump", {"InputPanel/InputField/Text"}}},
        Key("Return"),
        {{"frames", 3}}, // 20
        {{"dump", {"InputPanel/InputField/Text"}}},
        Key("PageUp"),
        {{"run_s", 25}},
        {{"dump", {"ScrollerPanel/UnreadMessage"}}},
        Key("End"),
        {{"frames", 30}},
        {{"dump", {"ScrollerPanel/UnreadMessage"}}},
        Key("Shift+Tab"),
        Key("Shift+Tab"),
        {{"dump", json::array()}}, // 30
        Key("Return"),
        {{"frames", 30}},
        Key("Tab"),
        Key("Tab"),
        {{"dump", json::array()}},
        {{"screenshot", (dir / "settings-focus.png").string()}},
        Key("Escape"),
        {{"frames", 30}},
        Key("Shift+Tab"),
        {{"dump", json::array()}},
    });
    const json script = {{"storage", (dir / "storage").string()},
                         {"system_language", "English"},
                         {"wall_start", "2026-01-01T09:00:00"},
                         {"window", {540, 1168}},
                         {"render", "screenshots"},
                         {"steps", steps}};
    std::ofstream(dir / "script.json") << script.dump(1);

    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, dir / "script.json");
    ASSERT_EQ(play.ExitCode, 0);
    ASSERT_EQ(play.Lines.size(), steps.size() + 1);
    for (std::size_t i = 0; i + 1 < play.Lines.size(); ++i) {
        EXPECT_FALSE(play.Lines[i].contains("error")) << play.Lines[i].dump();
    }

    EXPECT_EQ(Focus(StepLine(play.Lines, 2)), "UI/NotificationConfirmation/YesButton");
    EXPECT_EQ(Focus(StepLine(play.Lines, 6)), "UI/MainPanel");

    const json* first = StepLine(play.Lines, 9);
    const json* second = StepLine(play.Lines, 12);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    ASSERT_EQ((*first)["choices"].size(), 2u);
    EXPECT_TRUE(Replies(*first).empty());
    // 1 answered the first decision: its reply went out and the next one came.
    EXPECT_EQ(Replies(*second).size(), 1u);
    ASSERT_EQ((*second)["choices"].size(), 2u);
    EXPECT_NE((*second)["choices"], (*first)["choices"]);

    // Down from no focus rings the first reply, the second Down the second.
    EXPECT_EQ(Focus(StepLine(play.Lines, 15)), "UI/ChoicePanel/OptionUI/Button");

    const json* typing = StepLine(play.Lines, 18);
    const json* sent = StepLine(play.Lines, 21);
    ASSERT_TRUE(typing != nullptr && sent != nullptr);
    const std::string typed = (*typing)["objects"]["InputPanel/InputField/Text"]["text"];
    ASSERT_FALSE(typed.empty());
    EXPECT_TRUE((*typing)["choices"].empty());
    // Return sent the reply three frames later, whole, long before its typing would end.
    EXPECT_EQ((*sent)["objects"]["InputPanel/InputField/Text"]["text"], "");
    const auto replies = Replies(*sent);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[1].rfind(typed, 0), 0u) << typed << " / " << replies[1];
    EXPECT_GT(replies[1].size(), typed.size());

    const json* back = StepLine(play.Lines, 24);
    const json* end = StepLine(play.Lines, 27);
    ASSERT_TRUE(back != nullptr && end != nullptr);
    EXPECT_GT((*back)["unread"].get<int>(), 0) << "Page Up left the end of the chat, so new lines wait";
    EXPECT_EQ((*back)["objects"]["ScrollerPanel/UnreadMessage"]["active"], true);
    EXPECT_EQ((*end)["unread"], 0);
    EXPECT_EQ((*end)["objects"]["ScrollerPanel/UnreadMessage"]["active"], false);
    EXPECT_GT((*end)["messages"].size(), (*back)["messages"].size());

    // Backwards from no focus: the album, then the settings button at the bottom left.
    EXPECT_EQ(Focus(StepLine(play.Lines, 30)), "UI/InputPanel/Option");
    // Return opened the settings: past the album the ring reaches their first
    // button; closed by Escape, the album ends the reading order again.
    EXPECT_EQ(Focus(StepLine(play.Lines, 35)).rfind("UI/SettingsPanel/", 0), 0u) << Focus(StepLine(play.Lines, 35));
    EXPECT_EQ(Focus(StepLine(play.Lines, 40)), "UI/InputPanel/Album");
    EXPECT_GT(fs::file_size(dir / "settings-focus.png"), 0u);
}

} // namespace
