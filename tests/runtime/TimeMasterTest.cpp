/*
 * Drives the game clock through a fake platform whose wall clock and stored preferences each test
 * sets by hand. Stored times go in first, then Init turns them into Timer, the play time so far,
 * and GameTime is the first run's time plus Timer. Later calls to Tick, Step, FollowWallClock or
 * OnApplicationFocus move Timer on, and tasks registered with the shared executor show what fires
 * on the way. Timing has to be switched on by the test, since Init leaves the clock stopped.
 */
#include "runtime/ManagerHarness.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "story/utility/ChronoTask.h"
#include "story/utility/ChronoTaskExecutor.h"

#include <gtest/gtest.h>

namespace Ossel {
namespace {

using Larkspur::DateTime;
using Larkspur::TimeSpan;

// Keeps the ids in order of arrival, so a test can compare the whole sequence and notice a
// repeated event as well as a missing one.
struct Recorder : IEventObserver {
    std::vector<EventID> Seen;
    void HandleEvent(const EventData& e) override { Seen.push_back(e.eid); }
};

class TimeMasterTest : public ::testing::Test {
protected:
    // The managers and the task executor are reached through global instances, so they are
    // relaunched before the fake platform goes in and again in TearDown, while the platform member
    // still exists.
    void SetUp() override
    {
        GameMaster::RelaunchManagers();
        platform.Install();
    }
    void TearDown() override { GameMaster::RelaunchManagers(); }

    // The trigger writes through the pointer, so the caller's counter has to outlive any tick that
    // can still fire the task. Several tasks may share one counter, which then holds the number of
    // firings.
    Corvel::Utility::ChronoTaskPtr TaskAt(DateTime at, int* fired)
    {
        auto task = Corvel::Utility::ChronoTask::Create(nullptr, at);
        task->AddTrigger([fired](void*, const auto&) { ++*fired; });
        Corvel::Utility::ChronoTaskExecutor::Instance().Register(task);
        return task;
    }

    OsselTest::FakePlatform platform;
};

TEST_F(TimeMasterTest, StoredTimesAddTheTimeAway)
{
    platform.Prefs.SetString("FirstTime", "2026-01-01T09:00:00");
    platform.Prefs.SetString("TotalTime", TimeMaster::FormatTimeSpan(TimeSpan::FromHours(5) + TimeSpan::FromTicks(7)));
    platform.Prefs.SetString("QuitTime", "2026-01-03T10:00:00");
    OsselTest::SetLocal(platform.Clock, DateTime::FromCivil(2026, 1, 3, 12, 0, 0));
    auto* clock = TimeMaster::Instance();
    clock->Init();
    EXPECT_FALSE(clock->IsFirstTime);
    EXPECT_FALSE(clock->Timing);
    // The stored total is 5 h and 7 ticks, and the time away runs from 10:00 to 12:00, which makes
    // 7 h and 7 ticks. Counted from the first run at 09:00, the game time is 16:00 plus the 7
    // ticks, so not even a single tick may be lost in storing.
    EXPECT_EQ(clock->Timer, TimeSpan::FromHours(7) + TimeSpan::FromTicks(7));
    EXPECT_EQ(clock->GameTime(), DateTime::FromCivil(2026, 1, 1, 16, 0, 0) + TimeSpan::FromTicks(7));
}

TEST_F(TimeMasterTest, KilledBeforeAnyFocusLossTheClockFollowsTheWallClockSinceTheFirstRun)
{
    // Only the first run's time reached the disk: the game was killed while it
    // still had focus, then started again a day later.
    platform.Prefs.SetString("FirstTime", "2026-01-01T09:00:00");
    OsselTest::SetLocal(platform.Clock, DateTime::FromCivil(2026, 1, 2, 9, 0, 13));
    auto* clock = TimeMaster::Instance();
    clock->Init();
    EXPECT_FALSE(clock->IsFirstTime);
    // With neither TotalTime nor QuitTime stored, the 24 h and 13 s since FirstTime count as
    // played, and game time equals the wall clock.
    EXPECT_EQ(clock->GameTime(), DateTime::FromCivil(2026, 1, 2, 9, 0, 13));
}

TEST_F(TimeMasterTest, ClockSetBackWhileAwayCountsNoTimeAway)
{
    platform.Prefs.SetString("FirstTime", "2026-01-01T09:00:00");
    platform.Prefs.SetString("TotalTime", TimeMaster::FormatTimeSpan(TimeSpan::FromHours(1)));
    platform.Prefs.SetString("QuitTime", "2026-01-01T10:00:00");
    // The clock now reads two hours before the stored quit time. That difference of -2 h must
    // count as zero, both in Init and when focus returns, or the story would run backwards from
    // its 1 h.
    OsselTest::SetLocal(platform.Clock, DateTime::FromCivil(2026, 1, 1, 8, 0, 0));
    auto* clock = TimeMaster::Instance();
    clock->Init();
    EXPECT_EQ(clock->Timer, TimeSpan::FromHours(1));
    clock->Timing = true;
    clock->OnApplicationFocus(true);
    EXPECT_EQ(clock->Timer, TimeSpan::FromHours(1));
}

TEST_F(TimeMasterTest, DamagedStoredTimesAreIgnoredNotFatal)
{
    platform.Prefs.SetString("FirstTime", "2026-01-01T09:00:00");
    platform.Prefs.SetString("TotalTime", "ten hours");
    platform.Prefs.SetString("QuitTime", "yesterday");
    // The fake clock keeps its starting time here, 2026-01-01 09:00, the same as FirstTime.
    // Falling back to the wall clock since the first run therefore also gives zero.
    auto* clock = TimeMaster::Instance();
    clock->Init();
    EXPECT_FALSE(clock->IsFirstTime);
    EXPECT_EQ(clock->Timer, TimeSpan::Zero());
}

TEST_F(TimeMasterTest, ForgedStoredTimesNeitherOverflowNorWrapTheClock)
{
    const DateTime now = DateTime::FromCivil(2026, 1, 3, 12, 0, 0);
    const struct {
        const char* FirstTime;
        std::string TotalTime;
        const char* QuitTime;
        TimeSpan Timer; // after Init
    } cases[] = {
        // A first-run time outside the game's years is no first run: the clock starts anew.
        {"0001-01-01T00:00:00", std::to_string(INT64_MAX), "0001-01-01T00:00:00", TimeSpan::Zero()},
        {"9999-12-31T23:59:59", std::to_string(INT64_MIN), "2026-01-03T10:00:00", TimeSpan::Zero()},
        // A total beyond any play time is refused: the wall clock since the first run stands in.
        {"2026-01-01T09:00:00", std::to_string(DateTime::LastTick), "0001-01-01T00:00:00",
         TimeSpan::FromDays(2) + TimeSpan::FromHours(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.TotalTime);
        // Each case needs managers that have not run Init yet, so the work of SetUp is repeated
        // before its times are stored.
        GameMaster::RelaunchManagers();
        platform.Install();
        platform.Prefs.SetString("FirstTime", c.FirstTime);
        platform.Prefs.SetString("TotalTime", c.TotalTime);
        platform.Prefs.SetString("QuitTime", c.QuitTime);
        OsselTest::SetLocal(platform.Clock, now);
        auto* clock = TimeMaster::Instance();
        clock->Init();
        EXPECT_EQ(clock->Timer, c.Timer);
        clock->Timing = true;
        // The largest possible step is added on top of a Timer that, in the third case, already
        // holds 2 days and 3 hours (1 January 09:00 to 3 January 12:00). The sum has to stop at
        // the maximum, and so does the game time derived from it.
        clock->Tick(TimeSpan::MaxValue());
        EXPECT_EQ(clock->Timer, TimeSpan::MaxValue());
        EXPECT_EQ(clock->GameTime(), DateTime::MaxValue());
    }
}

TEST_F(TimeMasterTest, StoppedClockNeitherAdvancesNorFiresNorGoesOnline)
{
    Recorder bus;
    EventHandler::Register(&bus, {EventID::OnOnline, EventID::OnOffline});
    auto* clock = TimeMaster::Instance();
    clock->Init();
    int fired = 0;
    TaskAt(clock->GameTime() + TimeSpan::FromSeconds(1), &fired);
    // Five seconds would be enough to pass the task due after one, but Timing is still false, so
    // the tick must leave Timer, the task and the bus alone.
    clock->Tick(TimeSpan::FromSeconds(5));
    EXPECT_EQ(clock->Timer, TimeSpan::Zero());
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(bus.Seen.empty());
}

TEST_F(TimeMasterTest, OnlineStateIsPublishedOnlyOnChange)
{
    Recorder bus;
    EventHandler::Register(&bus, {EventID::OnOnline, EventID::OnOffline});
    auto* clock = TimeMaster::Instance();
    clock->Init();
    clock->Timing = true;
    int fired = 0;
    TaskAt(clock->GameTime() + TimeSpan::FromSeconds(30), &fired);
    // The first tick reports online with the task still ahead, and the second finds the same state
    // and sends nothing. The third brings the clock to 32 s, past the task at 30 s, which fires it
    // and reports offline.
    clock->Tick(TimeSpan::FromSeconds(1));
    clock->Tick(TimeSpan::FromSeconds(1));
    EXPECT_EQ(bus.Seen, std::vector<EventID>{EventID::OnOnline});
    clock->Tick(TimeSpan::FromSeconds(30));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(bus.Seen, (std::vector<EventID>{EventID::OnOnline, EventID::OnOffline}));
}

TEST_F(TimeMasterTest, FastForwardByThreeHoursFiresEverythingDueByThen)
{
    auto* clock = TimeMaster::Instance();
    clock->Init();
    clock->Timing = true;
    const auto start = clock->GameTime();
    int fired = 0;
    TaskAt(start + TimeSpan::FromHours(3), &fired);
    TaskAt(start + TimeSpan::FromHours(3), &fired);
    TaskAt(start + TimeSpan::FromHours(4), &fired);
    GameMaster::FFTriger();
    // The clock lands one millisecond past the three hours, so both tasks due exactly then have
    // fired, while the one at four hours has not.
    EXPECT_EQ(clock->GameTime(), start + TimeSpan::FromHours(3) + TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(fired, 2);
    Corvel::Utility::ChronoTaskExecutor::Instance().Clear();
    // With the executor emptied there is nothing to fast-forward to, and the clock must stay where
    // it is.
    GameMaster::FFTriger();
    EXPECT_EQ(clock->GameTime(), start + TimeSpan::FromHours(3) + TimeSpan::FromMilliseconds(1));
}

TEST_F(TimeMasterTest, FocusStoresQuitAndTotalTimeAndReturnAddsNothingTheFramesCounted)
{
    auto* clock = TimeMaster::Instance();
    clock->Init();
    clock->Timing = true;
    // Tick moves only the game clock. The wall clock stays at 09:00, which is why QuitTime below
    // shows no trace of the two minutes that TotalTime holds.
    clock->Tick(TimeSpan::FromMinutes(2));
    clock->OnApplicationFocus(false);
    EXPECT_EQ(platform.Prefs.GetString("QuitTime", ""), "2026-01-01T09:00:00");
    EXPECT_EQ(platform.Prefs.GetString("QuitTimeUtc", ""), TimeMaster::FormatDateTime(UtcNow(platform.Clock)));
    EXPECT_EQ(TimeMaster::ParseTimeSpan(platform.Prefs.GetString("TotalTime", "")), TimeSpan::FromMinutes(2));
    // 241 s unfocused, the game running on: the steps count them, focus regained adds nothing.
    for (int second = 0; second < 241; ++second) {
        // The wall clock moves first, so that Step and FollowWallClock each see a second that has
        // really passed. Had the return of focus added the time since QuitTime as well, the 241 s
        // would be counted twice.
        OsselTest::Advance(platform.Clock, TimeSpan::FromSeconds(1));
        clock->Step(TimeSpan::FromSeconds(1));
        clock->FollowWallClock(TimeSpan::FromSeconds(1));
    }
    clock->OnApplicationFocus(true);
    clock->FollowWallClock(TimeSpan::Zero());
    EXPECT_EQ(clock->Timer, TimeSpan::FromMinutes(2) + TimeSpan::FromSeconds(241));
}

} // namespace
} // namespace Ossel
