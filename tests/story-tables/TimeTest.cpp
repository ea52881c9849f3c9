#include "story/time/DateTime.h"
#include "story/time/TimeSpan.h"

#include <gtest/gtest.h>

using Larkspur::DateTime;
using Larkspur::TimeSpan;

TEST(TimeSpan, RoundsToTicksHalfAwayFromZero)
{
    const struct {
        double Value;
        bool Seconds;
        std::int64_t Ticks;
    } cases[] = {
        {1.5, true, 15'000'000},   {0.00000005, true, 1}, {-0.00000005, true, -1}, {0.00000015, true, 2},
        {0.00005, false, 1},       {-0.00005, false, -1}, {250, false, 2'500'000}, {0.1, true, 1'000'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        TimeSpan span;
        ASSERT_TRUE(c.Seconds ? TimeSpan::TryFromSeconds(c.Value, span) : TimeSpan::TryFromMilliseconds(c.Value, span));
        EXPECT_EQ(span.Ticks(), c.Ticks);
    }
    TimeSpan span = TimeSpan::FromTicks(3);
    EXPECT_FALSE(TimeSpan::TryFromSeconds(1e12, span));
    EXPECT_EQ(span.Ticks(), 3);
}

TEST(DateTime, GameEpochAndIsoTextRoundTrip)
{
    const DateTime epoch = DateTime::GameEpoch();
    EXPECT_EQ(epoch.ToIsoString(), "2026-01-01T00:00:00.0000000");
    // Ticks since 0001-01-01, the unit the save files store.
    EXPECT_EQ(epoch.Ticks(), 639'028'224'000'000'000);
    const DateTime later = epoch + TimeSpan::FromDays(59) + TimeSpan::FromTicks(1234567);
    EXPECT_EQ(later.ToIsoString(), "2026-03-01T00:00:00.1234567");
    EXPECT_EQ(DateTime::TryParseIso(later.ToIsoString()), later);
    EXPECT_EQ(DateTime::TryParseIso("2024-02-29T23:59:59"), DateTime::FromCivil(2024, 2, 29, 23, 59, 59));
    for (const char* bad : {"2023-02-29T00:00:00", "2026-01-01", "2026-01-01T00:00:00.", "2026-13-01T00:00:00",
                            "2026-01-01T24:00:00", "2026-01-01T00:00:00Z"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DateTime::TryParseIso(bad).has_value());
    }
    EXPECT_EQ(later - epoch, TimeSpan::FromDays(59) + TimeSpan::FromTicks(1234567));
}
