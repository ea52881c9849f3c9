// The game itself on a script, with picture 11 received in an earlier run:
// the settings sheet's check counts it without a pop-up (the first check of a
// run only fills the table) and reports it to the desktop game services; the
// achievements button opens the local list with that row earned and the others
// locked; its return button closes it. The screenshot lands in the build
// folder (test-storage/achievements-play).

#include "common/GamePlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(AchievementsPlay, AnEarlierPictureShowsEarnedInTheLocalListOfTheRealGame)
{
    const fs::path folder = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "achievements-play";
    const auto prepared = PrepareScript(fs::path(OSSEL_ACHIEVEMENTS_TEST_DIR) / "achievements-play.json", folder);
    fs::create_directories(folder / "storage");
    std::ofstream(folder / "storage" / "prefs.json")
        << json{{"version", 1}, {"values", {{"FirstTime", "2026-01-01T09:00:00"}, {"Language", 1}, {"CG_11", 1}}}}
               .dump();

    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, prepared.Path);
    ASSERT_EQ(play.ExitCode, 0);
    const auto& steps = prepared.Script["steps"];
    ASSERT_EQ(play.Lines.size(), steps.size() + 1);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_FALSE(play.Lines[i].contains("error")) << i << ": " << play.Lines[i].dump();
    }
    EXPECT_GT(fs::file_size(prepared.Shots.at(0)), 0u);

    const json& settings = play.Lines[5];
    EXPECT_TRUE(PanelOpen(settings, "SettingsPanel"));
    EXPECT_FALSE(PanelOpen(settings, "PushAchievementUI"));

    const json& list = play.Lines[9];
    ASSERT_TRUE(PanelOpen(list, "LocalAchievements"));
    const json& rows = list["objects"];
    const std::string row = "LocalAchievements/Scroller/Viewport/Content/Achievement ";
    EXPECT_EQ(rows["LocalAchievements/Header/Text"]["text"], "A C H I E V E M E N T S");
    EXPECT_EQ(rows[row + "1/Image/Lock"]["active"], true);
    EXPECT_EQ(rows[row + "1/Description"]["text"], "The protagonist always has to be special... right?");
    EXPECT_EQ(rows[row + "2/Image/Lock"]["active"], false);
    EXPECT_EQ(rows[row + "2/Description"]["text"],
              "Brannoc became the hero! Our adventure is about to begin... Eh? It's nearly the end already?");

    EXPECT_FALSE(PanelOpen(play.Lines[12], "LocalAchievements"));

    std::ifstream reported(folder / "storage" / "achievements.json");
    ASSERT_TRUE(reported.good());
    const json progress = json::parse(reported, nullptr, false);
    EXPECT_EQ(progress.value("achievement_the_light_of_courage", 0.0), 100.0);
    EXPECT_FALSE(progress.contains("achievement_dev_mode"));
}

} // namespace
