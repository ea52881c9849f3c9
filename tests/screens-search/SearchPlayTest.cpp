// The game itself, played from a script into the chat, through the settings
// sheet to the search: text typed on the keyboard finds the companion's
// message with the match coloured, and a tap on it closes the search back to
// the sheet. Screenshots land in the build folder
// (test-storage/search-play) for review.

#include "common/GamePlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(SearchPlay, TypedTextFindsTheMessageAndATapClosesTheSearch)
{
    const auto prepared = PrepareScript(std::string(OSSEL_SOURCE_DIR) + "/tests/screens-search/search-play.json",
                                        std::filesystem::path(OSSEL_BINARY_DIR) / "test-storage" / "search-play");
    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, prepared.Path);
    ASSERT_EQ(play.ExitCode, 0);
    ASSERT_EQ(play.Lines.size(), prepared.Script["steps"].size() + 1);
    for (const auto& line : play.Lines) {
        EXPECT_FALSE(line.contains("error")) << line.dump();
    }

    const auto& found = play.Lines[17];
    EXPECT_TRUE(PanelOpen(found, "SearchPanel"));
    EXPECT_EQ(found["objects"]["SearchPanel/InputField/Text"]["text"], "you");
    const std::string cell = found["objects"]["SearchPanel/List/Viewport/Content/*#1/Bubble/Text"]["text"];
    EXPECT_NE(cell.find("<color=#5EA7EAFF>you</color>"), std::string::npos) << cell;

    const auto& closed = play.Lines[20];
    EXPECT_FALSE(PanelOpen(closed, "SearchPanel"));
    EXPECT_TRUE(PanelOpen(closed, "SettingsPanel"));

    for (const auto& shot : prepared.Shots) {
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << shot;
    }
}

} // namespace
