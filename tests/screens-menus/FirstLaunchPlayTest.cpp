// The game itself, played from a script from its very first launch into the
// chat: notice, splashes, title, tap, chat scene. Screenshots of each screen
// land in the build folder (test-storage/first-launch) for review.

#include "common/GamePlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Compares whole elements, so a name that is merely part of a longer panel name does not count.
bool Holds(const nlohmann::json& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(FirstLaunchPlay, FromTheNoticeIntoTheClassicChat)
{
    // Clearing the folder removes the saved game of an earlier run, which would no longer be a
    // first launch, and old screenshots, which could satisfy the check at the end.
    const auto folder = std::filesystem::path(OSSEL_BINARY_DIR) / "test-storage" / "first-launch";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ifstream in(std::string(OSSEL_SOURCE_DIR) + "/tests/screens-menus/first-launch.json");
    auto script = nlohmann::json::parse(in);
    script["storage"] = (folder / "storage").string();
    std::vector<std::filesystem::path> shots;
    // The loop takes references because the absolute screenshot paths must land in the script that
    // is written out.
    for (auto& step : script["steps"]) {
        if (step.contains("screenshot")) {
            shots.push_back(folder / step["screenshot"].get<std::string>());
            step["screenshot"] = shots.back().string();
        }
    }
    const auto path = folder / "script.json";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the game reads it.
    std::ofstream(path) << script.dump(2);

    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, path);
    ASSERT_EQ(play.ExitCode, 0);
    // One line per step plus the closing "end" line. The loop below leaves that last line out.
    ASSERT_EQ(play.Lines.size(), script["steps"].size() + 1);
    for (std::size_t i = 0; i + 1 < play.Lines.size(); ++i) {
        EXPECT_FALSE(play.Lines[i].contains("error")) << play.Lines[i].dump();
    }
    EXPECT_EQ(play.Lines.back().value("end", false), true);

    // The indexes count the steps of first-launch.json from zero, so 2 is the answer to the third
    // step. Adding or removing a step there shifts this and the later indexes.
    const auto& notice = play.Lines[2];
    EXPECT_EQ(notice["panels_open"], nlohmann::json::array({"NotificationConfirmation"}));
    EXPECT_EQ(notice["timing"], false);
    EXPECT_EQ(notice["objects"]["NotificationConfirmation/Title"]["text"], "Notice");

    const auto& splashes = play.Lines[6];
    EXPECT_TRUE(Holds(splashes["panels_open"], "CorvelSplash"));
    EXPECT_TRUE(Holds(splashes["panels_open"], "SplashScreenPanel"));

    const auto& title = play.Lines[12];
    EXPECT_EQ(title["panels_open"], nlohmann::json::array({"MainPanel"}));
    EXPECT_EQ(title["timing"], false);
    EXPECT_EQ(title["objects"]["MainPanel/Text"]["text"], "T A P   T O   B E G I N");
    EXPECT_EQ(title["objects"]["MainPanel/Text"]["active"], true);

    const auto& chat = play.Lines[19];
    EXPECT_EQ(chat["scene"], "ScrollScene");
    EXPECT_EQ(chat["timing"], true);
    EXPECT_EQ(chat["prefs"]["endchapter"], 0);
    for (const char* panel : {"ScrollerPanel", "HeaderPanel", "InputPanel"}) {
        EXPECT_TRUE(Holds(chat["panels_open"], panel)) << panel;
    }
    EXPECT_FALSE(Holds(chat["panels_open"], "MainPanel"));
    EXPECT_FALSE(Holds(chat["panels_open"], "TransitionPanel"));

    // Only existence and a size above zero are checked; what the pictures show is left to whoever
    // looks at them.
    for (const auto& shot : shots) {
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << shot;
    }
}

} // namespace
