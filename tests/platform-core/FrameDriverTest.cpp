/*
 * Checks how FrameDriver turns frame lengths into fixed steps, scaled time, and focus and quit
 * events. HeadlessDriver is fed frame lengths chosen by the test, so the results do not hang on
 * real time, and one test runs a FrameDriver on a ManualClock instead. Components and connected
 * callbacks write to shared counters or one journal, which shows the order they run in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/frame/HeadlessDriver.h"
#include "platform/scene/World.h"

using namespace Platform;

namespace {

// Logs to a journal that belongs to the test, so the pointer has to be set before the first focus
// or quit event arrives.
struct FocusProbe : Component {
    std::vector<std::string>* journal = nullptr;
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }
    void OnApplicationFocus(bool focused) override { journal->push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { journal->push_back("quit"); }
};

class FrameDriverTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;
    World world;
    // The order of these members matters: headless needs world, and driver refers into headless.
    // Destruction goes the other way, so the connection ends first.
    HeadlessDriver headless{world};
    FrameDriver& driver = headless.Driver();
    int steps = 0;
    Connection fixed = driver.OnFixedStep([this](double step) {
        EXPECT_DOUBLE_EQ(step, 0.02);
        ++steps;
    });
};

} // namespace

TEST_F(FrameDriverTest, FixedStepsFollowScaledTimeWithABoundedCatchUp)
{
    struct Case {
        double scale;
        int frames;
        double frameSeconds;
        int expectedSteps;
    };
    // 6 frames of 1/60 s hold exactly 5 steps of 0.02 s; a 2 s frame is cut to
    // the 1/3 s bound (16 steps, the remainder carries over).
    for (const Case c : {Case{1.0, 6, 1.0 / 60.0, 5}, Case{1.0, 60, 1.0 / 60.0, 50}, Case{0.5, 60, 1.0 / 60.0, 25},
                         Case{0.0, 60, 1.0 / 60.0, 0}, Case{1.0, 1, 2.0, 16}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " frames " << c.frames);
        World w;
        HeadlessDriver h(w);
        // At scale 0.5, sixty frames make half a second of scaled time, which is 25 steps of 0.02
        // s. At scale 0 no scaled time passes and no step runs.
        h.Driver().SetTimeScale(c.scale);
        int count = 0;
        Connection counter = h.Driver().OnFixedStep([&count](double) { ++count; });
        h.Frames(c.frames, c.frameSeconds);
        EXPECT_EQ(count, c.expectedSteps);
    }
}

TEST_F(FrameDriverTest, ComponentsGetFixedUpdateBeforeTheCallbacks)
{
    auto& probe = world.CreateObject("P").AddComponent<FocusProbe>();
    probe.journal = &journal;
    // The fixture's counter runs first; by then the component has had its step.
    Connection order = driver.OnFixedStep([&](double) { EXPECT_EQ(probe.fixedSteps, steps); });
    // Each frame is as long as one fixed step, so three frames give three steps.
    headless.Frames(3, 0.02);
    EXPECT_EQ(probe.fixedSteps, 3);
    EXPECT_EQ(steps, 3);
}

TEST_F(FrameDriverTest, TimeValuesTrackScaledAndUnscaledTime)
{
    driver.SetTimeScale(0.5);
    headless.Frames(10, 0.1);
    // Ten frames of 0.1 s are 1.0 s unscaled and, at scale 0.5, 0.5 s scaled.
    EXPECT_NEAR(world.Time().unscaledTime, 1.0, 1e-9);
    EXPECT_NEAR(world.Time().time, 0.5, 1e-9);
    EXPECT_NEAR(world.Time().deltaTime, 0.05, 1e-9);
    EXPECT_EQ(world.Time().frameCount, 10U);
    driver.SetTimeScale(-3.0);
    // A negative scale is held at zero, so scaled time cannot run backwards.
    EXPECT_EQ(driver.TimeScale(), 0.0);
}

TEST_F(FrameDriverTest, FocusIsPassedOnOnlyWhenItChangesAndQuitOnce)
{
    auto& probe = world.CreateObject("P").AddComponent<FocusProbe>();
    probe.journal = &journal;
    Connection listener =
        driver.OnFocusChanged([&](bool f) { journal.push_back(f ? "listener focus" : "listener blur"); });
    Connection quit = driver.OnQuit([&] { journal.push_back("listener quit"); });
    // The driver starts out focused, so this call changes nothing and leaves no entry in the
    // journal.
    driver.SetFocused(true);
    driver.SetFocused(false);
    driver.SetFocused(false);
    driver.SetFocused(true);
    // Shutting down while focused first reports a loss of focus and then the quit, with the
    // component ahead of the listener each time. The second call adds nothing.
    driver.Shutdown();
    driver.Shutdown();
    EXPECT_TRUE(driver.QuitRequested());
    EXPECT_EQ(journal, (std::vector<std::string>{"blur", "listener blur", "focus", "listener focus", "blur",
                                                 "listener blur", "quit", "listener quit"}));
}

TEST_F(FrameDriverTest, ClockDrivenFrameMeasuresTheClock)
{
    ManualClock clock;
    World w;
    FrameDriver d(w, clock);
    clock.Advance(0.25);
    d.RunFrame();
    EXPECT_NEAR(w.Time().unscaledDeltaTime, 0.25, 1e-12);
    // The clock has not moved since the last frame, so this one measures zero: time is counted
    // from frame to frame, not from the start.
    d.RunFrame();
    EXPECT_EQ(w.Time().unscaledDeltaTime, 0.0);
}
