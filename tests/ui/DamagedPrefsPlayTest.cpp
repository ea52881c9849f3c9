#include "common/GamePlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The game itself, started on a settings file that a crash left half
// written: the start tells the player, in the stored language, that the
// copy before it was restored and where the damaged one was kept, and
// nothing the player earned is lost with the damaged file.
TEST(DamagedPrefsPlayTest, TheStartSaysTheCopyBeforeWasRestoredAndKeepsWhatThePlayerEarned)
{
    const auto folder = std::filesystem::path(OSSEL_BINARY_DIR) / "test-storage" / "damaged-prefs-play";
    const auto prepared =
        PrepareScript(std::filesystem::path(OSSEL_SOURCE_DIR) / "tests/ui/damaged-prefs.json", folder);
    const auto storage = folder / "storage";
    std::filesystem::create_directories(storage);
    std::ofstream(storage / "prefs.json.bak") << R"({"version": 1, "values": {"Language": 4, "CG_3": 1,
        "bonusMenus": 1, "FirstTime": "2026-01-01T09:00:00"}})";
    std::ofstream(storage / "prefs.json") << R"({"version": 1, "values": {"Language": 4, "CG_)";

    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, prepared.Path);
    ASSERT_EQ(play.ExitCode, 0);
    const auto* told = StepLine(play.Lines, 1);
    ASSERT_NE(told, nullptr);
    ASSERT_TRUE(PanelOpen(*told, "StorageNotice")) << told->dump();
    EXPECT_EQ((*told)["objects"]["StorageNotice/Heading"]["text"], "Votre sauvegarde n'a pas pu être lue");
    const std::string body = (*told)["objects"]["StorageNotice/Body"]["text"];
    EXPECT_NE(body.find("prefs.json était endommagé ; la copie précédente a été restaurée."), std::string::npos)
        << body;
    EXPECT_NE(body.find((storage / "prefs.json.damaged").string()), std::string::npos) << body;
    EXPECT_TRUE(std::filesystem::exists(storage / "prefs.json.damaged"));
    EXPECT_EQ((*told)["prefs"]["CG_3"], 1) << "an album picture was lost";
    EXPECT_EQ((*told)["prefs"]["bonusMenus"], 1) << "the bonus menus were lost";
    EXPECT_EQ((*told)["prefs"]["FirstTime"], "2026-01-01T09:00:00") << "the clock's first run was lost";

    const auto* closed = StepLine(play.Lines, 4);
    ASSERT_NE(closed, nullptr);
    EXPECT_FALSE(PanelOpen(*closed, "StorageNotice")) << closed->dump();
}

} // namespace
