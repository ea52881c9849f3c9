#include "story/utility/NumberText.h"

#include "story/utility/AsciiText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Corvel::Utility {

namespace {

// The number without surrounding white space, and without a leading '+' (which
// from_chars does not take); empty when nothing is left to parse.
std::string_view NumberBody(std::string_view text, bool& negative)
{
    std::string_view body = AsciiText::Trim(text);
    negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    return body;
}

// True when `body` is digits, an optional fraction and an optional exponent, with at least
// one digit in the mantissa.
bool IsDecimalSyntax(std::string_view body)
{
    std::size_t pos = 0;
    std::size_t mantissaDigits = 0;
    while (pos < body.size() && AsciiText::IsDigit(body[pos])) {
        ++pos;
        ++mantissaDigits;
    }
    if (pos < body.size() && body[pos] == '.') {
        ++pos;
        while (pos < body.size() && AsciiText::IsDigit(body[pos])) {
            ++pos;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        return false;
    }
    if (pos < body.size() && (body[pos] == 'e' || body[pos] == 'E')) {
        ++pos;
        if (pos < body.size() && (body[pos] == '+' || body[pos] == '-')) {
            ++pos;
        }
        std::size_t exponentDigits = 0;
        while (pos < body.size() && AsciiText::IsDigit(body[pos])) {
            ++pos;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    return pos == body.size();
}

// True when an out-of-range decimal (already syntax-checked) is too small rather than too
// large: a negative exponent, or no exponent and no non-zero digit before the point.
bool IsUnderflow(std::string_view body)
{
    const std::size_t exponent = body.find_first_of("eE");
    if (exponent != std::string_view::npos) {
        return exponent + 1 < body.size() && body[exponent + 1] == '-';
    }
    const std::string_view integerPart = body.substr(0, body.find('.'));
    return integerPart.find_first_not_of('0') == std::string_view::npos;
}

template <class T> bool TryParseDecimal(std::string_view text, T& value)
{
    bool negative = false;
    const std::string_view body = NumberBody(text, negative);
    if (!IsDecimalSyntax(body)) {
        return false;
    }
    T parsed{};
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), parsed);
    if (error == std::errc::result_out_of_range) {
        // from_chars reports underflow the same way; a value too small to hold is zero.
        if (!IsUnderflow(body)) {
            return false;
        }
        parsed = 0;
    } else if (error != std::errc{} || end != body.data() + body.size() || !std::isfinite(parsed)) {
        return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

} // namespace

bool NumberText::TryParseInt32(std::string_view text, std::int32_t& value)
{
    bool negative = false;
    const std::string_view body = NumberBody(text, negative);
    if (body.empty()) {
        return false;
    }
    std::int64_t magnitude = 0;
    for (const char ch : body) {
        if (!AsciiText::IsDigit(ch)) {
            return false;
        }
        magnitude = magnitude * 10 + (ch - '0');
        if (magnitude > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) {
            return false;
        }
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

bool NumberText::TryParseDouble(std::string_view text, double& value) { return TryParseDecimal(text, value); }

bool NumberText::TryParseFloat(std::string_view text, float& value) { return TryParseDecimal(text, value); }

} // namespace Corvel::Utility
