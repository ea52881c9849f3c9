#pragma once

#include "story/time/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Larkspur {

// A point on the game clock, counted in 100-nanosecond ticks since 0001-01-01 00:00:00 of
// the proleptic Gregorian calendar (no time zone). The story engine never reads a clock:
// every DateTime it handles was given to it by the caller.
class DateTime {
public:
    // 0001-01-01 00:00:00.
    constexpr DateTime() = default;

    static constexpr DateTime FromTicks(std::int64_t ticks) { return DateTime(ticks); }
    // The calendar date and time given; fields outside their ranges are not checked here,
    // use TryFromCivil for outside input.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // As FromCivil, but returns nothing for a date or time that does not exist.
    static std::optional<DateTime> TryFromCivil(int year, int month, int day, int hour, int minute, int second);
    // 2026-01-01 00:00:00: the moment a simulated story starts on the game clock.
    static DateTime GameEpoch();

    constexpr std::int64_t Ticks() const { return m_Ticks; }

    // "YYYY-MM-DDTHH:MM:SS.fffffff": round-trips every tick.
    std::string ToIsoString() const;
    // Parses the form written by ToIsoString (the fraction is optional, 1 to 7 digits).
    static std::optional<DateTime> TryParseIso(std::string_view text);

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(m_Ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(m_Ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_Ticks - other.m_Ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { m_Ticks += span.Ticks(); return *this; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t ticks) : m_Ticks(ticks) {}

    std::int64_t m_Ticks = 0;
};

} // namespace Larkspur
