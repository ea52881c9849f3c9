#pragma once

#include <climits>
#include <compare>
#include <cstdint>

namespace Larkspur {

// A signed length of time counted in 100-nanosecond ticks, the unit of every time inside
// the story engine. Waits read from the plot scripts, due-time differences and clock
// jumps are all TimeSpans; whole-number tick arithmetic keeps replays exact.
//
// Arithmetic saturates at MinValue and MaxValue instead of overflowing: a forged save or
// preference can hold any 64-bit count, and a sum of two of them must stay a time that
// compares as "very late" rather than wrap to the distant past.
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
    static constexpr TimeSpan FromMilliseconds(std::int64_t ms) { return TimeSpan(Multiply(ms, TicksPerMillisecond)); }
    static constexpr TimeSpan FromSeconds(std::int64_t s) { return TimeSpan(Multiply(s, TicksPerSecond)); }
    static constexpr TimeSpan FromMinutes(std::int64_t m) { return TimeSpan(Multiply(m, TicksPerMinute)); }
    static constexpr TimeSpan FromHours(std::int64_t h) { return TimeSpan(Multiply(h, TicksPerHour)); }
    static constexpr TimeSpan FromDays(std::int64_t d) { return TimeSpan(Multiply(d, TicksPerDay)); }

    // Converts a decimal number of seconds (or milliseconds) to ticks, rounding
    // value x ticks-per-unit to the nearest tick with halves away from zero. Returns false
    // (leaving `span` unchanged) when the value is not finite or does not fit in ticks.
    static bool TryFromSeconds(double seconds, TimeSpan& span);
    static bool TryFromMilliseconds(double milliseconds, TimeSpan& span);

    constexpr std::int64_t Ticks() const { return m_Ticks; }
    // The span in seconds as a floating-point value (for display and audio scheduling).
    constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / TicksPerMillisecond; }

    // Saturating: the result is clamped to MinValue ... MaxValue.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(Add(m_Ticks, other.m_Ticks)); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(Subtract(m_Ticks, other.m_Ticks)); }
    constexpr TimeSpan operator-() const { return TimeSpan(Subtract(0, m_Ticks)); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // 64-bit tick arithmetic clamped to the int64 range, for the time types.
    static constexpr std::int64_t Add(std::int64_t a, std::int64_t b)
    {
        std::int64_t sum = 0;
        return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? INT64_MAX : INT64_MIN) : sum;
    }
    static constexpr std::int64_t Subtract(std::int64_t a, std::int64_t b)
    {
        std::int64_t difference = 0;
        return __builtin_sub_overflow(a, b, &difference) ? (b < 0 ? INT64_MAX : INT64_MIN) : difference;
    }
    static constexpr std::int64_t Multiply(std::int64_t a, std::int64_t b)
    {
        std::int64_t product = 0;
        return __builtin_mul_overflow(a, b, &product) ? ((a < 0) != (b < 0) ? INT64_MIN : INT64_MAX) : product;
    }

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : m_Ticks(ticks) {}

    std::int64_t m_Ticks = 0;
};

} // namespace Larkspur
