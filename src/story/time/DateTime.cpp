/*
 * Converts between tick counts and calendar dates, and between both and ISO text. Dates pass
 * through a day count from 0001-01-01, with one helper for each direction, and the time of day is
 * added or split off as ticks. Parsing reads fixed-width fields through a shared cursor, then
 * checks the calendar ranges before any ticks are computed. The two day-count helpers must stay
 * exact inverses for text to round-trip.
 */
#include "story/time/DateTime.h"

#include <cstdio>

namespace Larkspur {

namespace {

// Days from 0001-01-01 to the given proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day)
{
    // Years are counted from March, so January and February belong to the previous one and a leap
    // day falls at its very end, where it shifts no other month.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // Months run from 0 for March to 11 for February, and 153 days per five months reproduces the
    // 31 and 30 day pattern. January 1 gives (153 * 10 + 2) / 5 + 1 - 1 = 306.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr std::int64_t kUnixEpochFromYearOne = 719162;
    // An era is 400 years or 146097 days. For 0001-01-01 the sum is 0 + 306 - 719468 + 719162 = 0.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468 + kUnixEpochFromYearOne;
}

struct Civil {
    std::int64_t Year;
    unsigned Month;
    unsigned Day;
};

Civil CivilFromDays(std::int64_t daysFromYearOne)
{
    // Moves day 0 from 0001-01-01 back to the March-based origin, a net shift of 306 days.
    const std::int64_t z = daysFromYearOne - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days so that dividing by 365 gives whole years. On the last day of an
    // era, 146096 - 100 + 4 - 1 = 145999, which yields year 399 and not 400.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, as it indexes the table directly; TryFromCivil tests it before
// calling.
int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Needs exactly `count` digits. On failure the cursor and value are left part way, so callers must
// give up.
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t count, int& value)
{
    value = 0;
    for (std::size_t i = 0; i < count; ++i, ++pos) {
        if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') {
            return false;
        }
        value = value * 10 + (text[pos] - '0');
    }
    return true;
}

// Moves the cursor only on a match, which lets TryParseIso probe for the optional '.'.
bool Expect(std::string_view text, std::size_t& pos, char ch)
{
    if (pos < text.size() && text[pos] == ch) {
        ++pos;
        return true;
    }
    return false;
}

} // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second)
{
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Hours, minutes and seconds are plain spans, so hour 24 lands on the next midnight.
    return MinValue() + TimeSpan::FromDays(days) + TimeSpan::FromHours(hour) + TimeSpan::FromMinutes(minute) +
           TimeSpan::FromSeconds(second);
}

std::optional<DateTime> DateTime::TryFromCivil(int year, int month, int day, int hour, int minute, int second)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    return FromCivil(year, month, day, hour, minute, second);
}

DateTime DateTime::GameEpoch() { return FromCivil(2026, 1, 1); }

std::string DateTime::ToIsoString() const
{
    std::int64_t days = m_Ticks / TimeSpan::TicksPerDay;
    std::int64_t rest = m_Ticks % TimeSpan::TicksPerDay;
    if (rest < 0) {
        rest += TimeSpan::TicksPerDay;
        --days;
    }
    const Civil civil = CivilFromDays(days);
    const auto hour = rest / TimeSpan::TicksPerHour;
    // The total minutes are reduced modulo 60: 15:05 is 905 minutes, leaving 5.
    const auto minute = rest / TimeSpan::TicksPerMinute % 60;
    const auto second = rest / TimeSpan::TicksPerSecond % 60;
    const auto fraction = rest % TimeSpan::TicksPerSecond;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%07lld",
                  static_cast<long long>(civil.Year), civil.Month, civil.Day, static_cast<long long>(hour),
                  static_cast<long long>(minute), static_cast<long long>(second), static_cast<long long>(fraction));
    return buffer;
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text)
{
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second)) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (Expect(text, pos, '.')) {
        std::size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        // Scales a short fraction to ticks: ".5" becomes 5000000, half a second.
        for (; digits < 7; ++digits) {
            fraction *= 10;
        }
    }
    // Trailing text is refused, including an eighth fraction digit or a zone suffix.
    if (pos != text.size()) {
        return std::nullopt;
    }
    const auto date = TryFromCivil(year, month, day, hour, minute, second);
    if (!date) {
        return std::nullopt;
    }
    return *date + TimeSpan::FromTicks(fraction);
}

} // namespace Larkspur
