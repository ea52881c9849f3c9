#include "common/GamePlay.h"

#include "platform/storage/InstanceLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

// A second game started on a storage folder that another instance holds:
// it says, in the player's language, that the game is already running,
// starts nothing that could overwrite the first one's saves, and asks the
// first one to come to the front. Once the first lets go, the folder can be
// taken again.
TEST(SecondInstancePlayTest, SaysTheGameIsRunningAndTouchesNoSave)
{
    const auto folder = std::filesystem::path(OSSEL_BINARY_DIR) / "test-storage" / "second-instance";
    const auto prepared =
        PrepareScript(std::filesystem::path(OSSEL_SOURCE_DIR) / "tests/ui/second-instance.json", folder);
    const auto storage = folder / "storage";
    std::optional<Platform::InstanceLock> first(storage);
    ASSERT_TRUE(first->Held());

    const GamePlay play = PlayGame(OSSEL_GAME_BINARY, prepared.Path);
    ASSERT_EQ(play.ExitCode, 0);
    const auto* shown = StepLine(play.Lines, 1);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(PanelOpen(*shown, "StorageNotice")) << shown->dump();
    EXPECT_EQ((*shown)["objects"]["StorageNotice/Heading"]["text"], "Ossel läuft bereits");
    EXPECT_EQ((*shown)["objects"]["StorageNotice/OkButton/Text"]["text"], "Schließen");
    const auto* later = StepLine(play.Lines, 3);
    ASSERT_NE(later, nullptr);
    EXPECT_FALSE(PanelOpen(*later, "NotificationConfirmation")) << "the second instance started the game";
    for (const char* file : {"data.bin", "unlock.bin", "prefs.json"}) {
        EXPECT_FALSE(std::filesystem::exists(storage / file)) << file;
    }
    EXPECT_TRUE(first->TakeRaiseRequest()) << "the first instance was not asked to come forward";

    first.reset();
    const Platform::InstanceLock next(storage);
    EXPECT_TRUE(next.Held());
}

} // namespace
