#pragma once

#include "story/storyboard/Decision.h"
#include "story/storyboard/LookupMemo.h"
#include "story/storyboard/ResponseMap.h"
#include "story/utility/CsvSlice.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Larkspur::Storyboard {

// The decision table ("DecisionTree/TestTree.csv", 8 columns): one row per decision id,
// with the branches' chapters and texts, the default chapter and the waits. Lookups
// combine a row with the decision's replies from the ResponseMap; each decision is built
// once and kept (LookupMemo), as the history queries look up one per answered chapter.
class DecisionMap {
public:
    static constexpr int COL_DECISION_ID = 0;
    static constexpr int COL_BRANCH_CHAPTER_ID_0 = 1;
    static constexpr int COL_BRANCH_CHAPTER_ID_1 = 2;
    static constexpr int COL_DEFAULT_CHAPTER_ID = 3;
    static constexpr int COL_WAIT_TIL_DEFAULT = 4;
    static constexpr int COL_BRANCH_TEXT_0 = 5;
    static constexpr int COL_BRANCH_TEXT_1 = 6;
    static constexpr int COL_WAIT_BEFORE_PROMPT = 7;
    static constexpr int EXPECTED_NCOL = 8;

    // Keys every row by its column 0 as written; a repeated key throws ArgumentError.
    DecisionMap(Corvel::Utility::CsvSlice csv, std::shared_ptr<const ResponseMap> responseMap);

    // The decision: a branch for column 1 and one for column 2 when not blank (reply
    // element 0 and 1 respectively), the default chapter from column 3 when not blank.
    // Throws KeyNotFoundError for an unknown id, the ResponseMap's errors for missing
    // replies and InvalidCastError for bad waits.
    Decision operator[](const std::string& decisionId) const;
    // The same decision without a copy: the kept one, shared and never changed.
    std::shared_ptr<const Decision> Shared(const std::string& decisionId) const;

    bool Contains(const std::string& decisionId) const;
    // Every decision id, in row order.
    const std::vector<std::string>& Ids() const { return m_IdOrder; }
    // The table row of a decision; throws KeyNotFoundError for an unknown id.
    int RowOf(const std::string& decisionId) const;
    // The table view (for tools that inspect rows without building decisions).
    const Corvel::Utility::CsvSlice& Csv() const { return _Csv; }

private:
    Decision Build(const std::string& decisionId) const;

    std::unordered_map<std::string, int> _DecisionIdMap;
    Corvel::Utility::CsvSlice _Csv;
    std::shared_ptr<const ResponseMap> _ResponseMap;
    std::vector<std::string> m_IdOrder;
    LookupMemo<Decision> m_Built;
};

} // namespace Larkspur::Storyboard
