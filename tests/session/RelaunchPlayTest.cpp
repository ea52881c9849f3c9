// A scripted relaunch is a new process: bundles, fonts and managers load
// again, so the chat after it draws its texts as before it, and no bundle
// fails to load on the way (it once started with every font bundle failing,
// "[font/...] Fail to load AssetBundle!", and drew no text at all).

#include "common/GamePlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(RelaunchPlay, TheChatAfterARelaunchDrawsItsTextsAndNoBundleFails)
{
    const fs::path dir = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "relaunch-play";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const json texts = json::array({"HeaderPanel/Name", "HeaderPanel/State"});
    const json steps = json::array({
        {{"frames", 3}},
        {{"tap", "NotificationConfirmation/YesButton"}},
        {{"run_s", 12}},
        {{"tap", "MainPanel/Background"}},
        {{"run_s", 20}},
        {{"dump", texts}},
        {{"screenshot", (dir / "before.png").string()}},
        {{"relaunch", true}},
        {{"run_s", 12}},
        {{"tap", "MainPanel/Background"}},
        {{"run_s", 3}},
        {{"dump", texts}},
        {{"screenshot", (dir / "after.png").string()}},
        {{"relaunch", true}},
        {{"run_s", 12}},
        {{"tap", "MainPanel/Background"}},
        {{"run_s", 3}},
        {{"dump", texts}},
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
    const json& before = play.Lines[5];
    for (const std::size_t dump : {std::size_t{11}, std::size_t{17}}) {
        const json& after = play.Lines[dump];
        SCOPED_TRACE("dump of step " + std::to_string(dump));
        EXPECT_EQ(after["scene"], "ScrollScene");
        for (const auto& path : texts) {
            const std::string name = path;
            const json& was = before["objects"][name];
            const json& is = after["objects"][name];
            ASSERT_TRUE(is.is_object()) << name;
            EXPECT_EQ(is["text"], was["text"]) << name;
            // Each character of the text is laid out in a font, as before the relaunch.
            EXPECT_GT(was["glyphs"].get<int>(), 0) << name;
            EXPECT_EQ(is["glyphs"], was["glyphs"]) << name;
        }
        for (const auto& line : after["log"]) {
            EXPECT_EQ(line.get<std::string>().find("Fail to"), std::string::npos) << line;
        }
    }
    for (const auto& line : before["log"]) {
        EXPECT_EQ(line.get<std::string>().find("Fail to"), std::string::npos) << line;
    }
    EXPECT_GT(fs::file_size(dir / "after.png"), 0u);
}

} // namespace
