#include "runtime/time/LocalTime.h"

#include <gtest/gtest.h>

namespace Ossel {
namespace {

using Larkspur::DateTime;
using Larkspur::TimeSpan;

TEST(LocalTimeTest, LocalTimesRoundTrip)
{
    for (const auto& time : {DateTime::FromCivil(2026, 1, 1, 9, 0, 0), DateTime::FromCivil(2026, 7, 15, 23, 59, 59),
                             DateTime::FromCivil(2026, 3, 29, 12, 0, 0) + TimeSpan::FromTicks(1234567)}) {
        EXPECT_EQ(ToLocalDateTime(FromLocalDateTime(time)), time) << time.ToIsoString();
    }
}

} // namespace
} // namespace Ossel
