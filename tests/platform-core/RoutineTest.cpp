/*
 * Checks the coroutines that components run across frames: how long each kind of wait lasts, in
 * which order routines resume, and what ends them. A routine is started on the fixture's Host
 * component and runs at once up to its first wait; driver steps then resume it. Results go into a
 * journal, and a live-instance counter shows whether a stopped routine's locals were destroyed.
 * Stopping can come from a handle, from the host, or from deactivating or destroying the object.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/frame/HeadlessDriver.h"
#include "platform/scene/World.h"

using namespace Platform;

namespace {

// Counts live instances, to prove a stopped routine's locals are destroyed.
struct Tracked {
    explicit Tracked(int& live) : m_Live(&live) { ++*m_Live; }
    // A copy would not be counted on creation but would still count down when destroyed, so
    // copying is ruled out.
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { --*m_Live; }
    int* m_Live;
};

// Adds nothing of its own; it is there because routines are started on a component.
struct Host : Component {};

class RoutineTest : public ::testing::Test {
protected:
    // Declared before world because waiting routines hold references to it; it therefore outlives
    // them.
    std::vector<std::string> journal;
    World world;
    HeadlessDriver driver{world};
    GameObject& object = world.CreateObject("Host");
    Host& host = object.AddComponent<Host>();
};

// The note is taken by value so that it lives in the coroutine's own frame. The journal is only
// referenced and must outlast the wait.
Routine WaitThenNote(double seconds, std::vector<std::string>& journal, std::string note)
{
    co_await WaitSeconds{seconds};
    journal.push_back(std::move(note));
}

// Frames of 1/60 s until `done`, at most `limit`; returns how many ran.
template <class Done> int FramesUntil(HeadlessDriver& driver, Done done, int limit = 1000)
{
    int frames = 0;
    // The condition is tested before each step, so one that already holds gives 0. A result equal
    // to the limit can mean that it never held.
    while (!done() && frames < limit) {
        driver.Step();
        ++frames;
    }
    return frames;
}

} // namespace

TEST_F(RoutineTest, WaitSecondsFollowsTimeScale)
{
    struct Case {
        double scale;
        double seconds;
        int frames;
    };
    // At 1/60 s a frame, 0.4 s takes 24 frames. Half speed advances 1/120 s a frame and needs 48,
    // double speed needs 12, and a wait of zero still takes one frame.
    for (const Case c : {Case{1.0, 0.4, 24}, Case{0.5, 0.4, 48}, Case{2.0, 0.4, 12}, Case{1.0, 0.0, 1}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " seconds " << c.seconds);
        driver.Driver().SetTimeScale(c.scale);
        // FramesUntil stops as soon as the journal has an entry, so the previous case's note has
        // to go first.
        journal.clear();
        host.StartRoutine(WaitThenNote(c.seconds, journal, "done"));
        EXPECT_EQ(FramesUntil(driver, [&] { return !journal.empty(); }), c.frames);
    }
}

TEST_F(RoutineTest, ZeroTimeScaleHoldsScaledWaitsButNotUnscaledOnes)
{
    driver.Driver().SetTimeScale(0.0);
    host.StartRoutine(WaitThenNote(0.1, journal, "scaled"));
    // The journal is passed as a parameter, not captured: parameters are kept in the coroutine's
    // frame, whereas this temporary lambda and its captures are gone once the statement ends.
    host.StartRoutine([](std::vector<std::string>& j) -> Routine {
        co_await WaitSecondsUnscaled{0.1};
        j.push_back("unscaled");
    }(journal));
    // Sixty frames are one second of unscaled time, ten times either wait, yet the scaled one has
    // not moved.
    driver.Frames(60);
    EXPECT_EQ(journal, (std::vector<std::string>{"unscaled"}));
}

TEST_F(RoutineTest, StopWhileWaitingDestroysTheFrame)
{
    int live = 0;
    auto body = [](int& count, std::vector<std::string>& j) -> Routine {
        // Lives in the coroutine's frame, so the count drops only when the routine finishes or its
        // frame is destroyed.
        Tracked guard(count);
        co_await WaitSeconds{1.0};
        j.push_back("finished");
    };
    RoutineHandle handle = host.StartRoutine(body(live, journal));
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(live, 1);
    // Ten of the sixty frames the wait needs, so the routine is stopped midway. The 120 frames
    // afterwards would be enough to finish it if it were still alive.
    driver.Frames(10);
    host.StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(live, 0);
    driver.Frames(120);
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoutineTest, RoutinesStopWhenTheObjectIsDeactivatedOrDestroyed)
{
    int live = 0;
    auto body = [](int& count) -> Routine {
        Tracked guard(count);
        // Has no end of its own, so a count of 0 can only come from the routine being stopped.
        for (;;) {
            co_await NextFrame{};
        }
    };
    RoutineHandle a = host.StartRoutine(body(live));
    host.SetEnabled(false); // the component's own flag leaves its routines running
    driver.Step();
    EXPECT_TRUE(a.IsRunning());
    object.SetActive(false);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(host.StartRoutine(body(live)).IsRunning()); // refused on an inactive object
    EXPECT_EQ(live, 0);

    object.SetActive(true);
    RoutineHandle b = host.StartRoutine(body(live));
    // Stops the routine within the call; no step is needed before the count is back at 0.
    world.Destroy(object);
    EXPECT_FALSE(b.IsRunning());
    EXPECT_EQ(live, 0);
    EXPECT_EQ(world.Routines().RunningCount(), 0U);
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheirParent)
{
    auto inner = [](std::vector<std::string>& j) -> Routine {
        j.push_back("inner start");
        co_await NextFrame{};
        co_await NextFrame{};
        j.push_back("inner end");
    };
    auto outer = [&inner](std::vector<std::string>& j) -> Routine {
        j.push_back("outer start");
        // The nested routine runs up to its own first wait within the same call, which is why
        // "inner start" is there before any frame has passed.
        co_await inner(j);
        j.push_back("outer after nested");
        co_await RoutineHandle{}; // an empty handle does not wait
        j.push_back("outer end");
    };
    host.StartRoutine(outer(journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"outer start", "inner start"}));
    // The two waits of inner take two frames. Once it ends, outer runs on to its own end, as the
    // empty handle does not hold it up.
    driver.Frames(3);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"outer start", "inner start", "inner end", "outer after nested", "outer end"}));
}

TEST_F(RoutineTest, AwaitingAStartedRoutineAndStoppingTheParentStopsNestedOnly)
{
    int live = 0;
    auto forever = [](int& count) -> Routine {
        Tracked guard(count);
        for (;;) {
            co_await NextFrame{};
        }
    };
    RoutineHandle independent = host.StartRoutine(forever(live));
    auto waiter = [&](std::vector<std::string>& j) -> Routine {
        // Awaiting a handle only waits for a routine that the host owns. Awaiting a Routine
        // directly, as below, makes it a nested one that is stopped along with its parent.
        co_await independent;
        j.push_back("independent ended");
        co_await forever(live);
    };
    RoutineHandle parent = host.StartRoutine(waiter(journal));
    driver.Frames(2);
    // A stopped routine counts as ended for whoever awaits it, so the parent goes on in the next
    // step.
    host.StopRoutine(independent);
    driver.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"independent ended"}));
    EXPECT_EQ(live, 1); // the nested one runs now
    host.StopRoutine(parent);
    EXPECT_EQ(live, 0);
    EXPECT_EQ(world.Routines().RunningCount(), 0U);
}

TEST_F(RoutineTest, RoutinesResumeInStartOrderAndEndOfFrameAfterRender)
{
    // The entry made on render separates what resumed during the frame from what resumed at its
    // end.
    Connection render = driver.Driver().OnRender([&] { journal.push_back("render"); });
    auto note = [](std::vector<std::string>& j, std::string tag) -> Routine {
        co_await NextFrame{};
        j.push_back(tag + " frame");
        co_await EndOfFrame{};
        j.push_back(tag + " end");
        // Awaited while the end of a frame is being handled, this waits for the end of the next
        // frame, not the current one.
        co_await EndOfFrame{};
        j.push_back(tag + " next end");
    };
    host.StartRoutine(note(journal, "a"));
    host.StartRoutine(note(journal, "b"));
    driver.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a frame", "b frame", "render", "a end", "b end"}));
    driver.Step();
    EXPECT_EQ(journal.back(), "b next end");
    // The first step left five entries, so index 5 is the first of the second frame: rendering
    // precedes both "next end" notes.
    EXPECT_EQ(journal[5], "render");
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame)
{
    bool ready = false;
    host.StartRoutine([](bool& flag, std::vector<std::string>& j) -> Routine {
        co_await WaitUntil{[&flag] { return flag; }};
        j.push_back("ready");
    }(ready, journal));
    driver.Frames(5);
    EXPECT_TRUE(journal.empty());
    // The predicate refers to this variable, so the change is noticed at the check in the next
    // step.
    ready = true;
    driver.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"ready"}));
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait)
{
    auto body = [](Host& h, std::vector<std::string>& j) -> Routine {
        co_await NextFrame{};
        // The routine is executing at this point, so it is not cut off here. It runs on to its
        // next wait and is not resumed after that.
        h.StopAllRoutines();
        j.push_back("after stop");
        co_await NextFrame{};
        j.push_back("never");
    };
    RoutineHandle handle = host.StartRoutine(body(host, journal));
    driver.Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"after stop"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ExceptionInARoutineReachesTheFrameCaller)
{
    host.StartRoutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("content error");
    }());
    EXPECT_THROW(driver.Step(), std::runtime_error);
    // The failed routine is dropped, so the step below must run without throwing again.
    EXPECT_EQ(world.Routines().RunningCount(), 0U);
    driver.Step();
}

TEST_F(RoutineTest, RoutineDestroyingItsOwnObjectEndsCleanly)
{
    int live = 0;
    auto body = [](int& count, World& w, GameObject& self, std::vector<std::string>& j) -> Routine {
        Tracked guard(count);
        co_await NextFrame{};
        // Destroys the object whose component runs this very routine. The code up to the next wait
        // still executes, so it may use its own locals, and the guard is released once the routine
        // ends there.
        w.Destroy(self);
        j.push_back("still running until the next wait");
        co_await NextFrame{};
        j.push_back("never");
    };
    host.StartRoutine(body(live, world, object, journal));
    driver.Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"still running until the next wait"}));
    EXPECT_EQ(live, 0);
    EXPECT_EQ(world.ObjectCount(), 0U);
}
