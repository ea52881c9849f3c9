// The game itself, played from a script into the chat and through the
// settings sheet and the help: music off, the help guide scrolled to its
// rescue buttons, a restart declined and then confirmed. Screenshots land in
// the build folder (test-storage/settings-play) for review.

#include "common/GamePlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

bool Holds(const nlohmann::json& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(SettingsPlay, MusicOffThenARestartAskedForDeclinedAndConfirmed)
{
    const auto folder = std::filesystem::path(OSSEL_BINARY_DIR) / "test-storage" / "settings-play";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ifstream in(std::string(OSSEL_SOURCE_DIR) + "/tests/screens-settings/settings-play.json");
    auto script = nlohmann::json::parse(in);
    script["storage"] = (folder / "storage").string();
    std::vector<std::filesystem::path> shots;
    for (auto& step : script["steps"]) {
        if (step.contains("screenshot")) {
            shots.push_back(folder / step["screenshot"].get<std::string>());
            step["screenshot"] = shots.back().string();
        }
    }
    const auto path = folder / "script.json";
    std::ofstream(path) << script.dump(2);

    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, path);
    ASSERT_EQ(play.ExitCode, 0);
    ASSERT_EQ(play.Lines.size(), script["steps"].size() + 1);
    for (std::size_t i = 0; i + 1 < play.Lines.size(); ++i) {
        EXPECT_FALSE(play.Lines[i].contains("error")) << play.Lines[i].dump();
    }

    const auto& musicOff = play.Lines[9];
    EXPECT_EQ(musicOff["prefs"]["music"], 0);
    EXPECT_EQ(musicOff["objects"]["SettingsPanel/MusicButton/Text"]["text"], "Music (OFF)");

    const auto& asked = play.Lines[18];
    EXPECT_TRUE(Holds(asked["panels_open"], "ConfirmationPanel"));
    EXPECT_EQ(asked["objects"]["ConfirmationPanel/Heading"]["text"],
              "Restart from the beginning? \nNon-persistent progress will be lost.");

    const auto& declined = play.Lines[20];
    EXPECT_FALSE(Holds(declined["panels_open"], "ConfirmationPanel"));
    EXPECT_TRUE(Holds(declined["panels_open"], "HelpPanel"));
    EXPECT_FALSE(Holds(declined["panels_open"], "MainPanel"));

    const auto& restarted = play.Lines[24];
    EXPECT_FALSE(Holds(restarted["panels_open"], "ConfirmationPanel"));
    EXPECT_FALSE(Holds(restarted["panels_open"], "HelpPanel"));
    EXPECT_TRUE(Holds(restarted["panels_open"], "MainPanel"));
    EXPECT_EQ(restarted["prefs"]["showRestart"], 0);
    EXPECT_EQ(restarted["prefs"]["music"], 0);

    for (const auto& shot : shots) {
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << shot;
    }
}

} // namespace
