// The game itself on a script, on the shipped content with a one-chapter
// English story whose cutscene comes twenty seconds in (the story's clock
// runs from the confirmed notice, through the splash and title screens, so
// this is ten seconds after the chat opens): the circle opens with its
// runes, the cutscene stops the clock and tells the player to tap the
// circle, seven taps release every performance, and the finale leads into
// the fantasy scene. The last screen lands in the build folder
// (test-storage/cutscene) for review.

#include "common/GamePlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The shipped content with the test story in place of the English one, its
// first line ten seconds later than the panel tests have it.
fs::path ContentWithTheTestStory(const fs::path& folder)
{
    const fs::path content = folder / "content";
    fs::create_directories(content);
    for (const auto& entry : fs::directory_iterator(fs::path(OSSEL_SOURCE_DIR) / "content")) {
        const auto name = entry.path().filename();
        if (name == "EnglishPlotScripts") {
            continue;
        }
        fs::create_directory_symlink(entry.path(), content / name);
    }
    const fs::path story = content / "EnglishPlotScripts";
    fs::copy(fs::path(OSSEL_CUTSCENE_PACKAGE) / "EnglishPlotScripts", story, fs::copy_options::recursive);
    std::ifstream in(story / "01.csv");
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::string chapters = text.str();
    const std::string first = "1,magic,2,";
    EXPECT_EQ(chapters.rfind(first, 0), 0u);
    chapters.replace(0, first.size(), "1,magic,12,");
    std::ofstream(story / "01.csv") << chapters;
    return content;
}

TEST(CutscenePlay, FromTheRunesThroughTheTapsIntoTheFantasyScene)
{
    const auto folder = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "cutscene";
    auto prepared =
        PrepareScript(fs::path(OSSEL_SOURCE_DIR) / "tests" / "screens-cutscene" / "cutscene-play.json", folder);
    prepared.Script["content"] = ContentWithTheTestStory(folder).string();
    std::ofstream(prepared.Path) << prepared.Script.dump(2);
    const auto& script = prepared.Script;

    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, prepared.Path);
    ASSERT_EQ(play.ExitCode, 0);
    ASSERT_EQ(play.Lines.size(), script["steps"].size() + 1);
    for (std::size_t i = 0; i + 1 < play.Lines.size(); ++i) {
        EXPECT_FALSE(play.Lines[i].contains("error")) << play.Lines[i].dump();
    }

    const auto& runes = play.Lines[6];
    EXPECT_TRUE(PanelOpen(runes, "CutscenePanel"));
    EXPECT_EQ(runes["timing"], true);
    EXPECT_EQ(runes["objects"]["CutscenePanel/Runes/Rune"]["active"], true);

    const auto& started = play.Lines[8];
    EXPECT_EQ(started["timing"], false);
    EXPECT_EQ(started["scene"], "ScrollScene");
    // While the circle waits for its charge, a line says what to do.
    EXPECT_EQ(started["objects"]["CutscenePanel/Hint"]["active"], true);
    EXPECT_EQ(started["objects"]["CutscenePanel/Hint"]["text"], "Tap the circle again and again to wake it");

    const auto& fancy = play.Lines[17];
    EXPECT_EQ(fancy["scene"], "FancyScene");
    EXPECT_EQ(fancy["timing"], true);
    EXPECT_FALSE(PanelOpen(fancy, "CutscenePanel"));
    EXPECT_FALSE(PanelOpen(fancy, "ScrollerPanel"));
    for (const char* panel : {"FancyBackgroundPanel", "FancyScrollerPanel", "FancyInputPanel", "FancyHeaderPanel"}) {
        EXPECT_TRUE(PanelOpen(fancy, panel)) << panel;
    }
    // The clock stood still from the cutscene's start until the fantasy scene.
    EXPECT_EQ(started["game_time"], "2026-01-01T09:00:20");
    EXPECT_LT(fancy["game_time"].get<std::string>(), "2026-01-01T09:00:24");

    for (const auto& shot : prepared.Shots) {
        EXPECT_TRUE(fs::exists(shot) && fs::file_size(shot) > 0) << shot;
    }
}

} // namespace
