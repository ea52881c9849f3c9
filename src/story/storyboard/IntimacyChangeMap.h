#pragma once

#include "story/Character.h"
#include "story/utility/CsvSlice.h"

#include <string>
#include <unordered_map>

namespace Larkspur::Storyboard {

// The intimacy increment table ("IntimacyTree/IntimacyTrigger.csv", 2 columns): entering
// a chapter listed in column 0 raises Brannoc's score, one in column 1 Sillo's.
class IntimacyChangeMap {
public:
    static constexpr int COL_BRANNOC_INTIMACY_UP = 0;
    static constexpr int COL_SILLO_INTIMACY_UP = 1;
    static constexpr int EXPECTED_NCOL = 2;

    // Every cell of both columns becomes a key; a repeated key (two empty cells included)
    // throws ArgumentError.
    explicit IntimacyChangeMap(Corvel::Utility::CsvSlice csv);

    // The companion whose score rises when the chapter is entered, or None.
    Character operator[](const std::string& chapterId) const;

private:
    std::unordered_map<std::string, Character> _IntimacyChangeMap;
    Corvel::Utility::CsvSlice _Csv;
};

} // namespace Larkspur::Storyboard
