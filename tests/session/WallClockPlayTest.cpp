// Scripted play keeps the wall clock as a player's desktop does: it moves with
// every frame the steps run, so the quit time and the time away are those of
// real play, and a window switched away from (blur_s) keeps the game running
// without counting its time twice or raising notifications.

#include "common/GamePlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(WallClockPlay, TheWallClockMovesWithTheFramesAndABlurredWindowCountsOnce)
{
    const fs::path dir = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "wall-clock-play";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const json steps = json::array({
        {{"frames", 3}},
        {{"tap", "NotificationConfirmation/YesButton"}},
        {{"run_s", 120}},
        {{"relaunch", true}},
        {{"dump", json::array()}},
        {{"run_s", 12}},
        {{"tap", "MainPanel/Background"}},
        {{"run_s", 5}},
        {{"dump", json::array()}},
        {{"blur_s", 241}},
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

    // Five frames and two minutes of frames before the quit; the clock
    // followed the wall clock on the splash and title screens.
    const json& relaunched = play.Lines[4];
    EXPECT_EQ(relaunched["prefs"]["QuitTime"], "2026-01-01T09:02:00");
    EXPECT_GE(relaunched["game_time"].get<std::string>(), "2026-01-01T09:02:00");

    const json& chat = play.Lines[8];
    EXPECT_TRUE(chat["timing"]);
    const std::string before = chat["game_time"];
    const json& blurred = play.Lines[10];
    EXPECT_TRUE(blurred["notifications"].empty());
    // 241 s unfocused and one frame, counted once: the game time moved by
    // 241 s, give or take the seconds its text rounds away.
    const auto seconds = [](const std::string& stamp) {
        return std::stoi(stamp.substr(11, 2)) * 3600 + std::stoi(stamp.substr(14, 2)) * 60 +
               std::stoi(stamp.substr(17, 2));
    };
    const int moved = seconds(blurred["game_time"]) - seconds(before);
    EXPECT_GE(moved, 241);
    EXPECT_LE(moved, 242);
}

} // namespace
