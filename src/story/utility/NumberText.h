#pragma once

#include <cstdint>
#include <string_view>

namespace Corvel::Utility {

// Strict, locale-independent number reading for table cells: ASCII white space around the
// number is allowed; integers are an optional sign and decimal digits; decimals add an
// optional fraction (the point is the separator) and exponent. Nothing else parses (no
// hexadecimal, no "inf"/"nan", no thousands separators, no white space only).
struct NumberText {
    // A 32-bit signed integer; false when malformed or out of range.
    static bool TryParseInt32(std::string_view text, std::int32_t& value);
    // A finite double; false when malformed or out of range.
    static bool TryParseDouble(std::string_view text, double& value);
    // A finite float; false when malformed or out of range.
    static bool TryParseFloat(std::string_view text, float& value);
};

} // namespace Corvel::Utility
