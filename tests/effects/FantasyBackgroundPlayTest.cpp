// The game itself, played from scripts: a first run into the classic chat
// leaves a save; with the story past the cutscene in that save, the next run
// opens the fantasy scene over its background.

#include "common/GamePlay.h"
#include "story/state/SaveFormat.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Writes the steps into a script file, plays the game with it and returns the lines it printed.
// The exit code is checked with EXPECT because gtest's ASSERT macros need a function returning
// void.
std::vector<json> RunGame(const fs::path& dir, const std::string& name, const json& steps)
{
    // Both runs name the same storage folder, which is how the second one finds the save of the
    // first. The fixed wall clock and language keep the runs repeatable.
    const json script = {{"storage", (dir / "storage").string()},
                         {"system_language", "English"},
                         {"wall_start", "2026-01-01T09:00:00"},
                         {"window", {540, 1168}},
                         {"render", "screenshots"},
                         {"steps", steps}};
    const fs::path file = dir / (name + ".json");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game starts.
    std::ofstream(file) << script.dump(1);
    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, file);
    EXPECT_EQ(play.ExitCode, 0) << name;
    return play.Lines;
}

// Binary mode keeps the bytes unchanged; a file that can't be opened gives an empty vector.
std::vector<std::uint8_t> ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FantasyBackgroundPlay, TheFantasySceneOpensOverTheParchment)
{
    const fs::path dir = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "fantasy-background-play";
    // A save left by an earlier test run would change what the first game meets, so the folder
    // starts empty.
    fs::remove_all(dir);
    fs::create_directories(dir);
    RunGame(dir, "first",
            json::array({{{"frames", 5}},
                         {{"tap", "NotificationConfirmation/YesButton"}},
                         {{"run_s", 14}},
                         {{"tap", "MainPanel"}},
                         {{"run_s", 3}},
                         {{"away_s", 1}}}));
    const fs::path save = dir / "storage" / "data.bin";
    ASSERT_TRUE(fs::exists(save)) << "the first run saved its story";
    // The save is decoded, one story variable is set and the whole is encoded again, which spares
    // the test from playing the story up to that point.
    Larkspur::UserStateData data = Larkspur::DecodeUserStateData(ReadBytes(save));
    data.GlobalVariables["1"] = true;
    const auto bytes = Larkspur::EncodeUserStateData(data);
    std::ofstream(save, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    const std::string shot = (dir / "fantasy.png").string();
    const auto lines = RunGame(
        dir, "fantasy",
        json::array({{{"frames", 5}},
                     {{"run_s", 14}},
                     {{"tap", "MainPanel"}},
                     {{"run_s", 3}},
                     {{"screenshot", shot}},
                     {{"dump", {"FancyBackgroundPanel/Background", "FancyBackgroundPanel/MagicCircle/Core"}}}}));
    ASSERT_FALSE(lines.empty());
    const json& dump = lines[lines.size() - 2];
    ASSERT_TRUE(dump.contains("panels_open")) << dump.dump();
    EXPECT_EQ(dump["scene"], "FancyScene");
    const auto open = dump["panels_open"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(open.begin(), open.end(), "FancyBackgroundPanel"), open.end()) << dump["panels_open"];
    EXPECT_EQ(dump["objects"]["FancyBackgroundPanel/Background"]["active"], true);
    // A log message that mentions the panel counts as a failure, whatever it says.
    for (const auto& message : dump["log"]) {
        EXPECT_EQ(message.get<std::string>().find("FancyBackgroundPanel"), std::string::npos) << message;
    }
    // A picture of one flat colour compresses to very little as PNG, so the size is a rough sign
    // that something was drawn.
    EXPECT_GT(fs::file_size(shot), 10000u);
}

} // namespace
