/*
 * Runs a whole GameSession twice over the same storage folder, with frames, focus changes and the
 * quit request coming from the frame driver. The first run starts on an empty folder and meets the
 * notification consent; the second finds what the first one saved and meets the splash screen.
 * Wall time is moved by hand, so a message falls due without real waiting.
 */
#include "platform/core/MonotonicClock.h"
#include "platform/frame/FrameDriver.h"
#include "platform/notify/RecordingNotificationService.h"
#include "runtime/bundles/CGMaster.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/TimeMaster.h"
#include "ui/GameSession.h"
#include "ui/UIMaster.h"
#include "ui/UINameConfig.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Ossel {
namespace {

// The game on the desktop services, driven by the platform's frame driver:
// start, consent, time passing, focus loss and return, a relaunch.
TEST(GameSessionTest, FramesFromTheDriverRunTheWholeGame)
{
    const auto storage = std::filesystem::path(OSSEL_BINARY_DIR) / "test-storage" / "session";
    // Cleared once, outside the loop: clearing it per run would make the second run a first start
    // again.
    std::filesystem::remove_all(storage);
    GameSession::Options options;
    options.Content = std::string(OSSEL_FIXTURE_DIR) + "/runtime/package";
    options.Storage = storage;
    options.StreamingAssets = storage / "no-bundles";
    options.Language = SystemLanguage::English;

    // The wall clock outlives both runs, so the relaunch happens later than the first start, never
    // earlier.
    Platform::ManualWallClock wall(std::chrono::system_clock::now());
    Platform::RecordingNotificationService notifications;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Platform::World world;
        Platform::ManualClock monotonic;
        Platform::FrameDriver driver(world, monotonic);
        // Declared last, so it is destroyed before the world and the driver it works with.
        GameSession session(world, wall, notifications, options);
        if (run == 0) {
            EXPECT_TRUE(UIMaster::Instance()->IsUIOpen(UINameConfig::NotificationConfirmation));
            GameMaster::InitScrollScene();
        } else {
            EXPECT_TRUE(UIMaster::Instance()->IsUIOpen(UINameConfig::SplashScreenPanel));
            driver.RunFrame(0.02);
        }
        ASSERT_NE(StateMaster::Existing(), nullptr);
        ASSERT_NE(StateMaster::Existing()->State(), nullptr);
        world.Scenes().Register("ScrollScene", [](Platform::World&) {});
        ASSERT_TRUE(world.Scenes().LoadScene("ScrollScene").ok());
        TimeMaster::Instance()->Timing = true;
        // 100 frames of 0.02 s make 2 s of play, and the wall clock moves by the same 2 s.
        for (int i = 0; i < 100; ++i) {
            wall.Advance(std::chrono::milliseconds(20));
            driver.RunFrame(0.02);
        }
        driver.SetFocused(false);
        EXPECT_TRUE(std::filesystem::exists(storage / "prefs.json"));
        EXPECT_FALSE(notifications.Scheduled().empty());
        // Two minutes pass while unfocused; the message is expected as soon as focus returns, with
        // no frame run in between.
        wall.Advance(std::chrono::minutes(2));
        driver.SetFocused(true);
        EXPECT_TRUE(StateMaster::Instance()->NewMessage());
        EXPECT_EQ(StateMaster::Instance()->UnreadMessages().front().Text, "Hello");
        driver.SetFocused(false);
        EXPECT_TRUE(std::filesystem::exists(storage / "data.bin"));
        driver.RequestQuit();
    }
}

} // namespace
} // namespace Ossel
