// A minimised window shows nothing: the game runs on, and what arrives
// meanwhile is announced as for a closed game; shown again, the chat is in
// sight and the notifications are taken back. A window switched away from
// (blur_s) stays in sight and announces nothing.

#include "common/GamePlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<std::string> Texts(const json& list)
{
    std::vector<std::string> texts;
    for (const auto& entry : list) texts.push_back(entry["text"]);
    return texts;
}

// The chat's messages from the companions, shown or waiting.
std::vector<std::string> Received(const json& dump)
{
    std::vector<std::string> texts;
    for (const char* list : {"messages", "unread_messages"}) {
        for (const auto& m : dump[list]) {
            if (m["type"] == 0) texts.push_back(m["text"]);
        }
    }
    return texts;
}

TEST(MinimisedWindowPlay, WhatArrivesWhileMinimisedIsAnnouncedAndTakenBackOnceShown)
{
    const fs::path dir = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "minimised-window-play";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const json steps = json::array({
        {{"frames", 3}},
        {{"tap", "NotificationConfirmation/YesButton"}},
        {{"run_s", 12}},
        {{"tap", "MainPanel/Background"}},
        // The chat's clock runs once the chat is open.
        {{"run_s", 2}},
        {{"dump", json::array()}},
        {{"minimise_s", 120}},
        {{"dump", json::array()}},
        {{"blur_s", 120}},
        {{"dump", json::array()}},
    });
    const json script = {{"storage", (dir / "storage").string()},
                         {"system_language", "English"},
                         {"wall_start", "2026-01-01T09:00:00"},
                         {"window", {180, 390}},
                         {"render", "screenshots"},
                         {"steps", steps}};
    std::ofstream(dir / "script.json") << script.dump(1);
    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, dir / "script.json");
    ASSERT_EQ(play.ExitCode, 0);
    ASSERT_EQ(play.Lines.size(), steps.size() + 1);
    for (std::size_t i = 0; i + 1 < play.Lines.size(); ++i) {
        EXPECT_FALSE(play.Lines[i].contains("error")) << play.Lines[i].dump();
    }

    const json& open = play.Lines[5];
    ASSERT_EQ(open["timing"], true);
    EXPECT_TRUE(open["notified"].empty());
    const json& restored = play.Lines[7];
    // The game ran on while minimised: the story went on in the hidden chat.
    const auto before = Received(open);
    const auto after = Received(restored);
    ASSERT_GT(after.size(), before.size() + 1);
    // The notifications the desktop held while the window was down: the first
    // two messages that arrived, each with its own text; none are left now.
    const auto notified = Texts(restored["notified"]);
    ASSERT_GE(notified.size(), 2u);
    EXPECT_EQ(notified[0], after[before.size()]);
    EXPECT_EQ(notified[1], after[before.size() + 1]);
    EXPECT_TRUE(restored["notifications"].empty());

    // Unfocused but in sight: nothing announced, nothing taken back.
    const json& blurred = play.Lines[9];
    EXPECT_TRUE(blurred["notifications"].empty());
    EXPECT_EQ(Texts(blurred["notified"]), notified);
}

} // namespace
