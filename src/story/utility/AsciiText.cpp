/*
 * Trims, tests and lowers text by plain byte comparison; the trimming helpers return views into
 * the caller's text, which must outlive them.
 */
#include "story/utility/AsciiText.h"

namespace Corvel::Utility {

std::string_view AsciiText::Trim(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool AsciiText::IsBlank(std::string_view text) { return Trim(text).empty(); }

std::string_view AsciiText::TrimLeadingZeros(std::string_view text)
{
    const auto first = text.find_first_not_of('0');
    // Text of zeros only needs its own case, since substr throws when given npos.
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string AsciiText::ToLower(std::string_view text)
{
    std::string lowered(text);
    for (char& ch : lowered) {
        // Bytes of multi-byte UTF-8 characters fall outside this range.
        if (ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    return lowered;
}

} // namespace Corvel::Utility
