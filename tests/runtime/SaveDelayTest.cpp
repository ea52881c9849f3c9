/*
 * Checks that each delayed save runs on its own countdown, and that deleting saves that were never
 * written leaves a game that still starts with chapter 1 unlocked.
 */
#include "runtime/ManagerHarness.h"
#include "runtime/save/SaveLoadGame.h"

#include <gtest/gtest.h>

namespace Ossel {
namespace {

TEST(SaveDelayTest, DelayedSavesRestartTheClockOnlyWhenTheirTimeHasPassed)
{
    OsselTest::ManagerHarness h;
    h.Launch(false);
    auto& saves = *SaveLoadGame::Current();
    saves.StartSaveDelay();
    h.Frames(10);
    saves.StartSaveDelay();
    // The first delay has now run 10 + 239 = 249 frames, one short of the 250 it takes. The second
    // began at frame 10, so it is due at frame 260, ten frames after the first save.
    h.Frames(239);
    EXPECT_FALSE(TimeMaster::Instance()->Timing);
    EXPECT_FALSE(h.Platform.Storage.Exists("/data.bin"));
    h.Frames(1);
    EXPECT_TRUE(TimeMaster::Instance()->Timing);
    EXPECT_EQ(h.Platform.Storage.WriteAttempts["/data.bin"], 1);
    EXPECT_EQ(h.Platform.Prefs.GetInt("ReadMessageCount", -1), 0);
    // The second delay saves on its own schedule.
    h.Frames(10);
    EXPECT_EQ(h.Platform.Storage.WriteAttempts["/data.bin"], 2);
    EXPECT_EQ(h.Platform.Storage.WriteAttempts["/unlock.bin"], 2);
}

TEST(SaveDelayTest, DeleteDataWithoutFilesIsHarmless)
{
    OsselTest::ManagerHarness h;
    h.Launch();
    EXPECT_FALSE(h.Platform.Storage.Exists("/data.bin"));
    SaveLoadGame::DeleteData();
    h.Relaunch();
    EXPECT_EQ(h.Driver().UnlockChapters, std::vector<std::string>{"1"});
}

} // namespace
} // namespace Ossel
