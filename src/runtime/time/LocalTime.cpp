/*
 * Converts between wall-clock times and DateTime ticks of 100 ns. Local conversions send whole
 * seconds through the C library's calendar functions, which carry no fraction, and add the
 * fraction afterwards; UTC needs only the epoch offset.
 */
#include "runtime/time/LocalTime.h"

#include <ctime>

namespace Ossel {

using Larkspur::DateTime;

namespace {
constexpr std::int64_t kTicksPerSecond = Larkspur::TimeSpan::TicksPerSecond;
// Ticks from 0001-01-01 to 1970-01-01.
const std::int64_t kUnixEpochTicks = DateTime::FromCivil(1970, 1, 1).Ticks();
} // namespace

DateTime ToLocalDateTime(Platform::WallTime time)
{
    const auto since = time.time_since_epoch();
    // Floor keeps the fraction non-negative before 1970 too: -0.3 s gives second -1 and 7,000,000
    // ticks.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(since);
    const std::time_t t = static_cast<std::time_t>(seconds.count());
    std::tm local{};
    localtime_r(&t, &local);
    const auto fraction = std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds).count() / 100;
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec) +
           Larkspur::TimeSpan::FromTicks(fraction);
}

Platform::WallTime FromLocalDateTime(DateTime time)
{
    const std::int64_t ticks = time.Ticks() - kUnixEpochTicks;
    // Rounds down for negative ticks as well: -1 tick gives whole = -1 and a rest of 9,999,999
    // ticks.
    const std::int64_t whole =
        ticks >= 0 ? ticks / kTicksPerSecond : -((-ticks + kTicksPerSecond - 1) / kTicksPerSecond);
    // The calendar fields of the local time, handed to mktime.
    const std::time_t asUtc = static_cast<std::time_t>(whole);
    std::tm fields{};
    gmtime_r(&asUtc, &fields);
    // Lets mktime decide whether daylight saving applies; the 0 left by gmtime_r would mean
    // standard time and shift summer times.
    fields.tm_isdst = -1;
    const std::time_t local = mktime(&fields);
    const auto rest = std::chrono::nanoseconds((ticks - whole * kTicksPerSecond) * 100);
    // A wall time counts nanoseconds (about the years 1678 to 2262): saturate beyond them.
    using Seconds = std::chrono::duration<double>;
    // The range is checked in floating-point seconds because the nanosecond count itself could
    // overflow; the one-second margin leaves room for the rest.
    const double seconds = static_cast<double>(local);
    if (seconds >= Seconds(Platform::WallTime::max().time_since_epoch()).count() - 1) return Platform::WallTime::max();
    if (seconds <= Seconds(Platform::WallTime::min().time_since_epoch()).count() + 1) return Platform::WallTime::min();
    return Platform::WallTime(
        std::chrono::duration_cast<Platform::WallTime::duration>(std::chrono::seconds(local) + rest));
}

DateTime LocalNow(const Platform::IWallClock& clock) { return ToLocalDateTime(clock.Now()); }

DateTime ToUtcDateTime(Platform::WallTime time)
{
    // Dividing nanoseconds by 100 gives ticks, so one second after the epoch adds 10,000,000.
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count() / 100;
    return DateTime::FromTicks(kUnixEpochTicks + ticks);
}

DateTime UtcNow(const Platform::IWallClock& clock) { return ToUtcDateTime(clock.Now()); }

} // namespace Ossel
