#include "common/GamePlay.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The game itself, on a storage folder where the story file cannot be
// replaced (a folder stands in its place): leaving the chat saves, the save
// fails, and the shipped panel tells the player, until Back closes it.
TEST(SaveErrorPlayTest, AFailedSaveShowsTheShippedPanelUntilBack)
{
    const auto folder = std::filesystem::path(OSSEL_BINARY_DIR) / "test-storage" / "save-error-play";
    const auto prepared =
        PrepareScript(std::filesystem::path(OSSEL_SOURCE_DIR) / "tests/ui/save-error-play.json", folder);
    std::filesystem::create_directories(folder / "storage" / "data.bin");
    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, prepared.Path);
    ASSERT_EQ(play.ExitCode, 0);
    const auto* failed = StepLine(play.Lines, 8);
    ASSERT_NE(failed, nullptr);
    ASSERT_TRUE(PanelOpen(*failed, "SaveError")) << failed->dump();
    EXPECT_EQ((*failed)["objects"]["SaveError/FailureHeading"]["text"], "Could not Save Game.");
    EXPECT_EQ((*failed)["objects"]["SaveError/Reason"]["text"],
              "Error: Unable to save unlocked chapters & player state.");
    const auto* tapped = StepLine(play.Lines, 9);
    ASSERT_NE(tapped, nullptr);
    EXPECT_EQ((*tapped)["ok"], true) << tapped->dump();
    const auto* closed = StepLine(play.Lines, 11);
    ASSERT_NE(closed, nullptr);
    EXPECT_FALSE(PanelOpen(*closed, "SaveError")) << closed->dump();
}

} // namespace
