/*
 * Indexes decisions by id, one row each, and joins a row with its replies from the response table
 * when it is looked up. Shared goes through the memo, which calls Build; operator[] copies what
 * Shared returns. Cells and replies are checked in Build, so an error in them appears at lookup,
 * while a repeated id already stops the constructor.
 */
#include "story/storyboard/DecisionMap.h"

#include "story/errors/StoryErrors.h"
#include "story/storyboard/ContentTimes.h"
#include "story/utility/AsciiText.h"
#include "story/utility/CsvSliceTypedGetExtensions.h"

namespace Larkspur::Storyboard {

using Corvel::Utility::AsciiText;
using Corvel::Utility::CsvSliceTypedGetExtensions;

namespace {

// Turns a missing reply into an error naming the decision: with one reply listed, index 0 is
// returned and index 1 throws.
const Response& ReplyAt(const std::vector<Response>& replies, std::size_t index, const std::string& decisionId)
{
    if (index >= replies.size()) {
        throw ArgumentOutOfRangeError("index", "Decision " + decisionId + " has no reply for branch " +
                                                   std::to_string(index) + ".");
    }
    return replies[index];
}

} // namespace

DecisionMap::DecisionMap(Corvel::Utility::CsvSlice csv, std::shared_ptr<const ResponseMap> responseMap)
    : _Csv(std::move(csv)), _ResponseMap(std::move(responseMap))
{
    for (int row = 0; row < _Csv.NRow(); ++row) {
        const std::string& id = _Csv.Get(row, COL_DECISION_ID);
        if (!_DecisionIdMap.emplace(id, row).second) {
            throw DuplicateKeyError(id);
        }
        m_IdOrder.push_back(id);
    }
}

Decision DecisionMap::operator[](const std::string& decisionId) const { return *Shared(decisionId); }

std::shared_ptr<const Decision> DecisionMap::Shared(const std::string& decisionId) const
{
    return m_Built.Get(decisionId, [&] { return Build(decisionId); });
}

Decision DecisionMap::Build(const std::string& decisionId) const
{
    const int row = RowOf(decisionId);
    Decision decision;
    const std::string& chapter0 = _Csv.Get(row, COL_BRANCH_CHAPTER_ID_0);
    const std::string& chapter1 = _Csv.Get(row, COL_BRANCH_CHAPTER_ID_1);
    // A branch exists only if its chapter cell is filled; button text beside a blank chapter is
    // ignored.
    const bool hasBranch0 = !AsciiText::IsBlank(chapter0);
    const bool hasBranch1 = !AsciiText::IsBlank(chapter1);
    if (hasBranch0 || hasBranch1) {
        // The response table is needed only for branches, so a decision with just a default
        // chapter can be built without one.
        if (!_ResponseMap) {
            throw ArgumentError(decisionId);
        }
        const std::vector<Response> replies = (*_ResponseMap)[decisionId];
        // The reply element follows the column, not the position in the branch list.
        if (hasBranch0) {
            decision.Branches.push_back({_Csv.Get(row, COL_BRANCH_TEXT_0), ReplyAt(replies, 0, decisionId), chapter0});
        }
        // With only the second chapter filled, this branch sits at position 0 of Branches yet
        // takes reply 1. The history queries use a stored answer as a position in Branches, so
        // changing how entries are added would change what saved answers mean.
        if (hasBranch1) {
            decision.Branches.push_back({_Csv.Get(row, COL_BRANCH_TEXT_1), ReplyAt(replies, 1, decisionId), chapter1});
        }
    }
    const std::string& defaultChapter = _Csv.Get(row, COL_DEFAULT_CHAPTER_ID);
    // Leaving the default unset matters to the prediction, which stops at a decision without one.
    if (!AsciiText::IsBlank(defaultChapter)) {
        decision.DefaultChapterId = defaultChapter;
    }
    // Both waits are read and range-checked even if there is no default chapter, so a bad cell
    // fails the lookup either way. The raw cell goes along so that the message can quote what was
    // written.
    decision.WaitTilDefault = CheckedContentTime(
        CsvSliceTypedGetExtensions::GetTimeSpanS(_Csv, row, COL_WAIT_TIL_DEFAULT),
        "Decision #" + decisionId + "'s wait until the default", _Csv.Get(row, COL_WAIT_TIL_DEFAULT));
    decision.WaitBeforePromt = CheckedContentTime(
        CsvSliceTypedGetExtensions::GetTimeSpanS(_Csv, row, COL_WAIT_BEFORE_PROMPT),
        "Decision #" + decisionId + "'s wait before the prompt", _Csv.Get(row, COL_WAIT_BEFORE_PROMPT));
    return decision;
}

bool DecisionMap::Contains(const std::string& decisionId) const { return _DecisionIdMap.count(decisionId) != 0; }

// Gives the table row of a decision, throwing for an unknown id before Build reads any cell.
int DecisionMap::RowOf(const std::string& decisionId) const
{
    const auto found = _DecisionIdMap.find(decisionId);
    if (found == _DecisionIdMap.end()) {
        throw KeyNotFoundError::ForKey(decisionId);
    }
    return found->second;
}

} // namespace Larkspur::Storyboard
