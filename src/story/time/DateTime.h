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
//
// Every DateTime lies in the calendar, MinValue (0001-01-01) to MaxValue (9999-12-31
// 23:59:59.9999999): ticks outside it and arithmetic past its ends saturate there, so a
// forged time can make the story very early or very late but never overflow, and the
// difference of two DateTimes always fits a TimeSpan. Decoders of outside input refuse
// such times before they get here (see InCalendar).
class DateTime {
public:
    static constexpr std::int64_t LastTick = 3'155'378'975'999'999'999;

    // 0001-01-01 00:00:00.
    constexpr DateTime() = default;

    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(LastTick); }
    // Ticks outside the calendar saturate to its ends.
    static constexpr DateTime FromTicks(std::int64_t ticks) { return DateTime(Clamp(ticks)); }
    // True when `ticks` lies in the calendar (FromTicks keeps it as it is).
    static constexpr bool InCalendar(std::int64_t ticks) { return ticks >= 0 && ticks <= LastTick; }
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

    // Saturating at MinValue and MaxValue.
    constexpr DateTime operator+(TimeSpan span) const { return FromTicks(TimeSpan::Add(m_Ticks, span.Ticks())); }
    constexpr DateTime operator-(TimeSpan span) const { return FromTicks(TimeSpan::Subtract(m_Ticks, span.Ticks())); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_Ticks - other.m_Ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t ticks) : m_Ticks(ticks) {}
    static constexpr std::int64_t Clamp(std::int64_t ticks)
    {
        return ticks < 0 ? 0 : ticks > LastTick ? LastTick : ticks;
    }

    std::int64_t m_Ticks = 0;
};

} // namespace Larkspur
