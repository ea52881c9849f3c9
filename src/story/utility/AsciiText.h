#pragma once

#include <string>
#include <string_view>

namespace Corvel::Utility {

// Small text helpers with the table readers' notion of white space: ASCII space, tab,
// line feed, vertical tab, form feed and carriage return. Ids are trimmed and blank cells
// are detected with these, never with locale-dependent rules.
struct AsciiText {
    static constexpr bool IsWhiteSpace(char ch)
    {
        return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
    }
    static constexpr bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

    // The text without white space at either end.
    static std::string_view Trim(std::string_view text);
    // True for an empty text or one made of white space only.
    static bool IsBlank(std::string_view text);
    // The text without its leading '0' characters ("000" gives "").
    static std::string_view TrimLeadingZeros(std::string_view text);
    // ASCII letters lowered; every other byte (UTF-8 sequences included) unchanged.
    static std::string ToLower(std::string_view text);
};

} // namespace Corvel::Utility
