// The game clock against the wall clock as a desktop player lives it: a
// window left unfocused, a desktop sleep, a daylight-saving change, a clock
// set back and restored, damaged stored times, and the time spent on the
// start-up screens. Driven through the start-up object's frames, as the
// platform drives it.

#include "runtime/ManagerHarness.h"
#include "runtime/time/LocalTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Ossel {
namespace {

using Larkspur::DateTime;
using Larkspur::TimeSpan;
using OsselTest::ManagerHarness;

constexpr TimeSpan kFrame = TimeSpan::FromMilliseconds(20);

std::vector<std::string> Texts(const std::vector<Larkspur::Message>& messages)
{
    std::vector<std::string> texts;
    for (const auto& m : messages) {
        texts.push_back(m.Text);
    }
    return texts;
}

// Quit as the platform does and start again, the wall clock moved by `move`
// in between (the harness's relaunch only moves it forward); `closed` runs
// while the game is closed.
void QuitAndStart(ManagerHarness& h, TimeSpan move, const std::function<void()>& closed = {})
{
    h.Game->OnApplicationFocus(false);
    h.Game->OnApplicationQuit();
    h.Game.reset();
    GameMaster::RelaunchManagers();
    if (closed) {
        closed();
    }
    OsselTest::Advance(h.Platform.Clock, move);
    h.Launch();
}

// Runs a test in a time zone with daylight saving (central Europe, spring
// change on the last Sunday of March), the process's own zone restored after.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ")) {
            m_Old = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone()
    {
        if (m_Old) {
            setenv("TZ", m_Old->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> m_Old;
};

TimeSpan StoredTotal(ManagerHarness& h)
{
    return *TimeMaster::ParseTimeSpan(h.Platform.Prefs.GetString("TotalTime", ""));
}

TEST(ClockFaultsTest, AWindowLeftUnfocusedCountsItsTimeOnce)
{
    ManagerHarness h;
    h.Launch();
    const DateTime before = TimeMaster::Instance()->GameTime();
    h.Game->OnApplicationFocus(false);
    h.Frames(12050);
    h.Game->OnApplicationFocus(true);
    h.Frames(1);
    EXPECT_EQ(TimeMaster::Instance()->GameTime() - before, TimeSpan::FromSeconds(241) + kFrame);
}

TEST(ClockFaultsTest, AWallClockJumpBetweenFramesIsCaughtUpAsTimeAway)
{
    // A desktop sleep: the frame clock stood still, the wall clock did not.
    ManagerHarness h;
    h.Launch();
    h.Frames(10);
    const DateTime before = TimeMaster::Instance()->GameTime();
    OsselTest::Advance(h.Platform.Clock, TimeSpan::FromHours(2));
    h.Frames(1);
    EXPECT_EQ(TimeMaster::Instance()->GameTime() - before, TimeSpan::FromHours(2) + kFrame);
    h.Driver().AddUnreadMessage();
    EXPECT_EQ(Texts(h.Driver().Messages),
              (std::vector<std::string>{"Hello", "Still there?", "An hour later", "An hour later"}));
}

TEST(ClockFaultsTest, ADaylightSavingChangeDoesNotMoveTheTimeAway)
{
    TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    ManagerHarness h;
    OsselTest::SetLocal(h.Platform.Clock, DateTime::FromCivil(2026, 3, 29, 1, 0, 0));
    h.Launch();
    h.Frames(50);
    h.Game->OnApplicationFocus(false);
    const TimeSpan total = StoredTotal(h);
    // Two hours closed across the spring change: the local clock moves from 01:00 to 04:00.
    QuitAndStart(h, TimeSpan::FromHours(2));
    EXPECT_EQ(TimeMaster::FormatDateTime(LocalNow(h.Platform.Clock)), "2026-03-29T04:00:01");
    // The first frame after the start counts as well.
    EXPECT_EQ(TimeMaster::Instance()->Timer, total + TimeSpan::FromHours(2) + kFrame);
}

TEST(ClockFaultsTest, AClockSetBackThenRestoredCountsOnlyTheTimeThatPassed)
{
    ManagerHarness h;
    h.Launch();
    h.Frames(50);
    h.Game->OnApplicationFocus(false);
    const TimeSpan total = StoredTotal(h);
    const DateTime quit = LocalNow(h.Platform.Clock);

    QuitAndStart(h, -TimeSpan::FromDays(365));
    EXPECT_EQ(TimeMaster::Instance()->Timer, total + kFrame);
    h.Frames(500);
    // Set right again, an hour after the first quit: ten seconds were played, the rest closed.
    const TimeSpan back = quit + TimeSpan::FromHours(1) - LocalNow(h.Platform.Clock);
    QuitAndStart(h, back);
    EXPECT_NEAR((TimeMaster::Instance()->Timer - total).TotalSeconds(), 3600.0, 1.0);
}

TEST(ClockFaultsTest, DamagedStoredTotalTimeNeverRunsTheStoryBackwards)
{
    for (const char* stored : {"ten hours", "-36000000000", "9223372036854775807", ""}) {
        SCOPED_TRACE(stored);
        ManagerHarness h;
        h.Launch();
        h.Skip(TimeSpan::FromHours(2));
        h.Driver().AddUnreadMessage();
        ASSERT_EQ(h.Driver().Messages.size(), 4u);
        const DateTime reached = TimeMaster::Instance()->GameTime();
        QuitAndStart(h, TimeSpan::FromMinutes(1), [&] { h.Platform.Prefs.SetString("TotalTime", stored); });
        h.Frames(1);
        h.Driver().AddUnreadMessage();
        EXPECT_EQ(h.Driver().Messages.size(), 4u);
        EXPECT_GE(TimeMaster::Instance()->GameTime(), reached);
        EXPECT_LT(TimeMaster::Instance()->GameTime(), reached + TimeSpan::FromMinutes(2));
    }
}

TEST(ClockFaultsTest, TimeOnTheStartUpScreensIsCaughtUpWhenTheChatOpens)
{
    ManagerHarness h;
    h.Launch(false);
    h.Frames(4500);
    // The clock kept up with the wall clock, the story waited.
    EXPECT_EQ(TimeMaster::Instance()->GameTime(), h.Start() + TimeSpan::FromSeconds(90));
    EXPECT_TRUE(h.Driver().Messages.empty());
    // The chat's panels are open: the clock starts.
    TimeMaster::Instance()->Timing = true;
    h.Frames(1);
    EXPECT_EQ(TimeMaster::Instance()->GameTime(), h.Start() + TimeSpan::FromSeconds(90) + kFrame);
    h.Driver().AddUnreadMessage();
    ASSERT_EQ(Texts(h.Driver().Messages), std::vector<std::string>{"Hello"});
    EXPECT_EQ(h.Driver().Messages[0].Time, h.Start() + TimeSpan::FromSeconds(60));
}

} // namespace
} // namespace Ossel
