#pragma once

#include "story/utility/CsvSlice.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Larkspur::Storyboard {

// Where a flag check leads: the chapter when the counter is above the threshold and the
// one otherwise.
struct Flag {
    std::string SatisfiedChapterID;
    std::string UnsatisfiedChapterID;
};

// The flag table ("FlagTree/FlagTree.csv", 3 columns), keyed by the three-character id of
// a state-check trigger.
class FlagMap {
public:
    static constexpr int COL_FLAG_ID = 0;
    static constexpr int COL_BRANCH_CHAPTER_ID_0 = 1; // satisfied
    static constexpr int COL_BRANCH_CHAPTER_ID_1 = 2; // unsatisfied
    static constexpr int EXPECTED_NCOL = 3;

    // Keys every row by its column 0 as written; a repeated key throws ArgumentError.
    explicit FlagMap(Corvel::Utility::CsvSlice csv);

    // The row of the id; throws KeyNotFoundError for an unknown id.
    Flag operator[](const std::string& flagId) const;
    bool Contains(const std::string& flagId) const;
    // Every id, in row order.
    const std::vector<std::string>& Ids() const { return m_IdOrder; }

private:
    std::unordered_map<std::string, int> _FlagIdMap;
    Corvel::Utility::CsvSlice _Csv;
    std::vector<std::string> m_IdOrder;
};

} // namespace Larkspur::Storyboard
