/*
 * Turns cell text into typed values along two paths, durations through the file-local ToTimeSpan
 * and message types and rune flags through ToInt, both of which accept an empty cell before
 * parsing and set the output even on failure.
 */
#include "story/utility/CsvConverters.h"

#include "story/utility/NumberText.h"

namespace Corvel::Utility {

namespace {

bool ToTimeSpan(std::string_view text, Larkspur::TimeSpan& value, bool seconds)
{
    if (text.empty()) {
        value = Larkspur::TimeSpan::Zero();
        return true;
    }
    double number = 0;
    Larkspur::TimeSpan span;
    // A number that parses can still fail the span conversion; both failures fall through to
    // MaxValue.
    if (NumberText::TryParseDouble(text, number) && (seconds ? Larkspur::TimeSpan::TryFromSeconds(number, span)
                                                             : Larkspur::TimeSpan::TryFromMilliseconds(number, span))) {
        value = span;
        return true;
    }
    value = Larkspur::TimeSpan::MaxValue();
    return false;
}

} // namespace

bool CsvConverters::ToInt(std::string_view text, std::int32_t& value)
{
    // TryParseInt32 writes only on success, so this supplies the 0 for empty and rejected cells,
    // such as "2147483648".
    value = 0;
    return text.empty() || NumberText::TryParseInt32(text, value);
}

bool CsvConverters::ToTimeSpanMs(std::string_view text, Larkspur::TimeSpan& value)
{
    return ToTimeSpan(text, value, false);
}

bool CsvConverters::ToTimeSpanS(std::string_view text, Larkspur::TimeSpan& value)
{
    return ToTimeSpan(text, value, true);
}

bool CsvConverters::ToMessageType(std::string_view text, Larkspur::MessageType& value)
{
    std::int32_t number = 0;
    const bool ok = ToInt(text, number);
    value = static_cast<Larkspur::MessageType>(number);
    return ok;
}

bool CsvConverters::ToRune(std::string_view text, bool& value)
{
    std::int32_t number = 0;
    const bool ok = ToInt(text, number);
    value = ok && number == 3;
    return ok;
}

} // namespace Corvel::Utility
