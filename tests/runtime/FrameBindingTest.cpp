/*
 * Connects a launched game to a platform frame driver and checks that frames, scene loads, time
 * scale and focus changes travel between the platform and the managers. The harness launches first
 * because the binding takes the running game object, which does not exist before Launch.
 */
#include "platform/core/MonotonicClock.h"
#include "platform/frame/FrameDriver.h"
#include "platform/scene/World.h"
#include "runtime/ManagerHarness.h"
#include "runtime/game/FrameBinding.h"

#include <gtest/gtest.h>

namespace Ossel {
namespace {

using Larkspur::TimeSpan;

TEST(FrameBindingTest, DriverFramesTickTheClockAndFocusReachesTheGame)
{
    OsselTest::ManagerHarness h;
    h.Launch();
    Platform::World world;
    Platform::ManualClock monotonic;
    Platform::FrameDriver driver(world, monotonic);
    FrameBinding binding(driver, *h.Game);
    EXPECT_EQ(driver.TargetFrameRate(), 60);

    world.Scenes().Register("ScrollScene", [](Platform::World&) {});
    ASSERT_TRUE(world.Scenes().LoadScene("ScrollScene").ok());
    EXPECT_EQ(SceneTracker::ActiveScene(), "ScrollScene");
    EXPECT_EQ(SceneTracker::SecondsSinceLoad(), 0.0f);

    const auto before = TimeMaster::Instance()->Timer;
    for (int i = 0; i < 10; ++i) {
        driver.RunFrame(0.02);
    }
    // Ten frames of 0.02 s must give exactly 200 ms; the float seconds below are compared with a
    // tolerance instead.
    EXPECT_EQ(TimeMaster::Instance()->Timer - before, TimeSpan::FromMilliseconds(200));
    EXPECT_NEAR(SceneTracker::SecondsSinceLoad(), 0.2f, 1e-4f);

    TimeMaster::Instance()->TimeScale = 2.0f;
    driver.RunFrame(0.02);
    EXPECT_EQ(driver.TimeScale(), 2.0);

    driver.SetFocused(false);
    // Losing focus stores the quit time and leaves notifications pending; regaining it must empty
    // that list.
    EXPECT_TRUE(h.Platform.Prefs.HasKey("QuitTime"));
    EXPECT_FALSE(h.Platform.Notifications.Pending.empty());
    driver.SetFocused(true);
    EXPECT_TRUE(h.Platform.Notifications.Pending.empty());
}

} // namespace
} // namespace Ossel
