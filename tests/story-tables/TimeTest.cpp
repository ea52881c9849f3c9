/*
 * Checks TimeSpan and DateTime at the edges of their ranges, along with rounding and ISO text.
 * Both count ticks of 100 nanoseconds in 64 bits, so 1.5 seconds are 15,000,000 ticks. The Try
 * conversions refuse what they cannot hold, while arithmetic and the other factories clamp: a
 * TimeSpan to the int64 range, a DateTime to the narrower span from tick 0 to LastTick.
 */
#include "story/time/DateTime.h"
#include "story/time/TimeSpan.h"

#include <gtest/gtest.h>

using Larkspur::DateTime;
using Larkspur::TimeSpan;

TEST(TimeSpan, RoundsToTicksHalfAwayFromZero)
{
    // 0.00000005 seconds is half a tick and becomes 1, or -1 when negative; rounding half to even
    // would give 0. In milliseconds, half a tick is 0.00005.
    const struct {
        double Value;
        bool Seconds;
        std::int64_t Ticks;
    } cases[] = {
        {1.5, true, 15'000'000}, {0.00000005, true, 1}, {-0.00000005, true, -1}, {0.00000015, true, 2},
        {0.00005, false, 1},     {-0.00005, false, -1}, {250, false, 2'500'000}, {0.1, true, 1'000'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        TimeSpan span;
        ASSERT_TRUE(c.Seconds ? TimeSpan::TryFromSeconds(c.Value, span) : TimeSpan::TryFromMilliseconds(c.Value, span));
        EXPECT_EQ(span.Ticks(), c.Ticks);
    }
    TimeSpan span = TimeSpan::FromTicks(3);
    // 1e12 seconds would be 1e19 ticks, above the int64 maximum of about 9.22e18. The refused
    // conversion has to leave the old value of 3 in place.
    EXPECT_FALSE(TimeSpan::TryFromSeconds(1e12, span));
    EXPECT_EQ(span.Ticks(), 3);
}

TEST(DateTime, GameEpochAndIsoTextRoundTrip)
{
    const DateTime epoch = DateTime::GameEpoch();
    EXPECT_EQ(epoch.ToIsoString(), "2026-01-01T00:00:00.0000000");
    // Ticks since 0001-01-01, the unit the save files store.
    EXPECT_EQ(epoch.Ticks(), 639'028'224'000'000'000);
    // January's 31 days and February's 28 make 59, so the sum falls on 1 March. The 1234567 ticks
    // fill the seven decimals exactly.
    const DateTime later = epoch + TimeSpan::FromDays(59) + TimeSpan::FromTicks(1234567);
    EXPECT_EQ(later.ToIsoString(), "2026-03-01T00:00:00.1234567");
    EXPECT_EQ(DateTime::TryParseIso(later.ToIsoString()), later);
    EXPECT_EQ(DateTime::TryParseIso("2024-02-29T23:59:59"), DateTime::FromCivil(2024, 2, 29, 23, 59, 59));
    // In turn: 29 February in a common year, no time, a point without decimals, month 13, hour 24
    // and a zone suffix.
    for (const char* bad : {"2023-02-29T00:00:00", "2026-01-01", "2026-01-01T00:00:00.", "2026-13-01T00:00:00",
                            "2026-01-01T24:00:00", "2026-01-01T00:00:00Z"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DateTime::TryParseIso(bad).has_value());
    }
    EXPECT_EQ(later - epoch, TimeSpan::FromDays(59) + TimeSpan::FromTicks(1234567));
}

TEST(TimeSpan, ArithmeticSaturatesAtTheInt64Range)
{
    const TimeSpan max = TimeSpan::MaxValue();
    const TimeSpan min = TimeSpan::MinValue();
    const TimeSpan day = TimeSpan::FromDays(1);
    // The int64 minimum has no positive counterpart, so -min has to become max. The factories are
    // given counts that fit in 64 bits themselves but overflow once multiplied into ticks.
    const struct {
        const char* What;
        TimeSpan Result;
        TimeSpan Expected;
    } cases[] = {
        {"max + day", max + day, max},
        {"min - day", min - day, min},
        {"min + -day", min + -day, min},
        {"day - min", day - min, max},
        {"-min", -min, max},
        {"max - max", max - max, TimeSpan::Zero()},
        {"seconds beyond the range", TimeSpan::FromSeconds(INT64_MAX / 1000), max},
        {"negative days beyond the range", TimeSpan::FromDays(-(INT64_MAX / 1000)), min},
        {"an ordinary sum", TimeSpan::FromHours(1) + TimeSpan::FromMinutes(30), TimeSpan::FromMinutes(90)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Result, c.Expected) << c.What;
    }
    // Only 5 ticks of room are left and a second adds 10,000,000, so += has to clamp just as +
    // does.
    TimeSpan total = TimeSpan::FromTicks(INT64_MAX - 5);
    total += TimeSpan::FromSeconds(1);
    EXPECT_EQ(total, max);
}

TEST(DateTime, StaysInTheCalendarWhateverIsAddedOrRead)
{
    const DateTime epoch = DateTime::GameEpoch();
    const struct {
        const char* What;
        DateTime Result;
        DateTime Expected;
    } cases[] = {
        {"epoch + max", epoch + TimeSpan::MaxValue(), DateTime::MaxValue()},
        {"epoch - max", epoch - TimeSpan::MaxValue(), DateTime::MinValue()},
        {"epoch + min", epoch + TimeSpan::MinValue(), DateTime::MinValue()},
        {"epoch - min", epoch - TimeSpan::MinValue(), DateTime::MaxValue()},
        {"ticks beyond the last day", DateTime::FromTicks(INT64_MAX), DateTime::MaxValue()},
        {"negative ticks", DateTime::FromTicks(INT64_MIN), DateTime::MinValue()},
        {"a civil date beyond every calendar", DateTime::FromCivil(2'000'000'000, 1, 1), DateTime::MaxValue()},
        {"an ordinary sum", epoch + TimeSpan::FromDays(1), DateTime::FromCivil(2026, 1, 2)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Result, c.Expected) << c.What;
    }
    EXPECT_EQ(DateTime::MaxValue().ToIsoString(), "9999-12-31T23:59:59.9999999");
    // MinValue is tick 0, so the whole span equals LastTick.
    EXPECT_EQ(DateTime::MaxValue() - DateTime::MinValue(), TimeSpan::FromTicks(DateTime::LastTick));
    DateTime late = DateTime::FromCivil(9000, 1, 1);
    // 400,000 days are about 1,095 years, which from the year 9000 runs past 9999.
    late += TimeSpan::FromDays(400'000);
    EXPECT_EQ(late, DateTime::MaxValue());
    EXPECT_FALSE(DateTime::InCalendar(-1));
    EXPECT_FALSE(DateTime::InCalendar(DateTime::LastTick + 1));
    EXPECT_TRUE(DateTime::InCalendar(DateTime::LastTick));
}
