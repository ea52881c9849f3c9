/*
 * Checks the conversion between the story's local DateTime and the platform's wall time in both
 * directions, and that dates outside the wall clock's range stop at its ends.
 */
#include "runtime/time/LocalTime.h"
#include "platform/notify/NotificationSchedule.h"

#include <gtest/gtest.h>

namespace Ossel {
namespace {

using Larkspur::DateTime;
using Larkspur::TimeSpan;

TEST(LocalTimeTest, LocalTimesRoundTrip)
{
    // The dates cover winter, summer and a European clock-change day. The added 1234567 ticks of
    // 100 ns, 123.4567 ms, would expose rounding to whole milliseconds.
    for (const auto& time : {DateTime::FromCivil(2026, 1, 1, 9, 0, 0), DateTime::FromCivil(2026, 7, 15, 23, 59, 59),
                             DateTime::FromCivil(2026, 3, 29, 12, 0, 0) + TimeSpan::FromTicks(1234567)}) {
        EXPECT_EQ(ToLocalDateTime(FromLocalDateTime(time)), time) << time.ToIsoString();
    }
}

TEST(LocalTimeTest, TimesBeyondTheWallClockSaturateInsteadOfOverflowing)
{
    // A forged save in the year 9000 puts its lines there; a wall time counts nanoseconds.
    EXPECT_EQ(FromLocalDateTime(DateTime::FromCivil(9000, 1, 1)), Platform::WallTime::max());
    EXPECT_EQ(FromLocalDateTime(DateTime::MaxValue()), Platform::WallTime::max());
    EXPECT_EQ(FromLocalDateTime(DateTime::MinValue()), Platform::WallTime::min());
    // A time held at the limit must also fall outside the range for scheduling notifications.
    EXPECT_FALSE(Platform::InScheduleRange(FromLocalDateTime(DateTime::FromCivil(9000, 1, 1))));
    EXPECT_TRUE(Platform::InScheduleRange(FromLocalDateTime(DateTime::FromCivil(2026, 1, 1))));
}

} // namespace
} // namespace Ossel
