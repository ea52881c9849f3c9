#pragma once

#include <string>
#include <string_view>

namespace Corvel::Utility {

// Turns the bytes of a plot-script file into the text the readers parse: UTF-8 with a
// leading byte-order mark dropped and every ill-formed sequence replaced by U+FFFD (one
// replacement per maximal invalid subpart, as the Unicode standard recommends), so that
// every cell can be shown and written out as JSON.
struct Utf8Text {
    // The sanitised text of `bytes`.
    static std::string FromBytes(std::string_view bytes);
    // True when `bytes` is well-formed UTF-8.
    static bool IsValid(std::string_view bytes);
};

} // namespace Corvel::Utility
