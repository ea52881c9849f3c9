#pragma once

#include "story/MessageType.h"
#include "story/time/TimeSpan.h"

#include <cstdint>
#include <string_view>

namespace Corvel::Utility {

// The cell converters of the plot-script tables (CsvFieldConverter signature). An empty
// cell is never an error: it gives the type's zero value. A cell of white space only is
// not empty and fails; numbers follow NumberText.
struct CsvConverters {
    // Decimal 32-bit integer; failure gives 0.
    static bool ToInt(std::string_view text, std::int32_t& value);
    // Decimal number of milliseconds, rounded to ticks; failure gives TimeSpan::MaxValue().
    static bool ToTimeSpanMs(std::string_view text, Larkspur::TimeSpan& value);
    // Decimal number of seconds, rounded to ticks; failure gives TimeSpan::MaxValue().
    static bool ToTimeSpanS(std::string_view text, Larkspur::TimeSpan& value);
    // Decimal integer taken unchanged as a MessageType (no range check); failure gives 0.
    static bool ToMessageType(std::string_view text, Larkspur::MessageType& value);
    // Decimal integer; true exactly when it is 3 (the rune flag of a line).
    static bool ToRune(std::string_view text, bool& value);
};

} // namespace Corvel::Utility
