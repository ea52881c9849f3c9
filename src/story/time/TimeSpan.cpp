#include "story/time/TimeSpan.h"

#include <cmath>

namespace Larkspur {

namespace {

bool TryRoundTicks(double value, double ticksPerUnit, TimeSpan& span)
{
    const double ticks = value * ticksPerUnit;
    // 2^63 is exactly representable; anything at or beyond it does not fit in int64.
    if (!std::isfinite(ticks) || std::fabs(ticks) >= 9223372036854775808.0) {
        return false;
    }
    // llround rounds halves away from zero, the rounding every stored time uses.
    span = TimeSpan::FromTicks(std::llround(ticks));
    return true;
}

} // namespace

bool TimeSpan::TryFromSeconds(double seconds, TimeSpan& span)
{
    return TryRoundTicks(seconds, static_cast<double>(TicksPerSecond), span);
}

bool TimeSpan::TryFromMilliseconds(double milliseconds, TimeSpan& span)
{
    return TryRoundTicks(milliseconds, static_cast<double>(TicksPerMillisecond), span);
}

} // namespace Larkspur
