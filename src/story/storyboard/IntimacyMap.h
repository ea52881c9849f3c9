#pragma once

#include "story/utility/CsvSlice.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Larkspur::Storyboard {

// Where an intimacy check leads: Sillo's chapter (also taken on a tie) and Brannoc's.
struct Intimacy {
    std::string SilloChapter;
    std::string BrannocChapter;
};

// The intimacy table ("IntimacyTree/IntimacyTree.csv", 3 columns), keyed by the id of an
// intimacy-check trigger.
class IntimacyMap {
public:
    static constexpr int COL_INTIMACY_ID = 0;
    static constexpr int COL_BRANNOC_CHAPTER_ID_0 = 1;
    static constexpr int COL_SILLO_CHAPTER_ID_1 = 2;
    static constexpr int EXPECTED_NCOL = 3;

    // Keys every row by its column 0 as written; a repeated key throws ArgumentError.
    explicit IntimacyMap(Corvel::Utility::CsvSlice csv);

    // The row of the id; throws KeyNotFoundError for an unknown id.
    Intimacy operator[](const std::string& intimacyId) const;
    bool Contains(const std::string& intimacyId) const;
    // Every id, in row order.
    const std::vector<std::string>& Ids() const { return m_IdOrder; }

private:
    std::unordered_map<std::string, int> _IntimacyIdMap;
    Corvel::Utility::CsvSlice _Csv;
    std::vector<std::string> m_IdOrder;
};

} // namespace Larkspur::Storyboard
