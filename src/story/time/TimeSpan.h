#pragma once

#include <compare>
#include <cstdint>

namespace Larkspur {

// A signed length of time counted in 100-nanosecond ticks, the unit of every time inside
// the story engine. Waits read from the plot scripts, due-time differences and clock
// jumps are all TimeSpans; whole-number tick arithmetic keeps replays exact.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    // The zero span.
    constexpr TimeSpan() = default;

    // A span of exactly `ticks` ticks.
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan FromMilliseconds(std::int64_t ms) { return TimeSpan(ms * TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(std::int64_t s) { return TimeSpan(s * TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(std::int64_t m) { return TimeSpan(m * TicksPerMinute); }
    static constexpr TimeSpan FromHours(std::int64_t h) { return TimeSpan(h * TicksPerHour); }
    static constexpr TimeSpan FromDays(std::int64_t d) { return TimeSpan(d * TicksPerDay); }

    // Converts a decimal number of seconds (or milliseconds) to ticks, rounding
    // value x ticks-per-unit to the nearest tick with halves away from zero. Returns false
    // (leaving `span` unchanged) when the value is not finite or does not fit in ticks.
    static bool TryFromSeconds(double seconds, TimeSpan& span);
    static bool TryFromMilliseconds(double milliseconds, TimeSpan& span);

    constexpr std::int64_t Ticks() const { return m_Ticks; }
    // The span in seconds as a floating-point value (for display and audio scheduling).
    constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { m_Ticks += other.m_Ticks; return *this; }
    constexpr TimeSpan& operator-=(TimeSpan other) { m_Ticks -= other.m_Ticks; return *this; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : m_Ticks(ticks) {}

    std::int64_t m_Ticks = 0;
};

} // namespace Larkspur
