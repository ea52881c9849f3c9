/*
 * Groups the cutscene rows by id when built and parses a group's counts and triggers afresh on
 * each lookup. The index holds row ranges into the kept table, while a separate list remembers the
 * order in which ids appeared, which the unordered map cannot give.
 */
#include "story/storyboard/CutsceneMap.h"

#include "story/errors/StoryErrors.h"
#include "story/storyboard/RowGroups.h"
#include "story/utility/CsvSliceTypedGetExtensions.h"

namespace Larkspur::Storyboard {

CutsceneMap::CutsceneMap(Corvel::Utility::CsvSlice csv) : _Csv(std::move(csv))
{
    for (const RowGroup& group : GroupRowsById(_Csv)) {
        if (!_CutsceneIDMap.emplace(group.Id, Mapping{group.Offset, group.NRow}).second) {
            throw DuplicateKeyError(group.Id);
        }
        // Reached only once the id has proved new, so the list and the map hold the same ids.
        m_IdOrder.push_back(group.Id);
    }
}

std::vector<Performance> CutsceneMap::operator[](const std::string& cutsceneId) const
{
    const auto found = _CutsceneIDMap.find(cutsceneId);
    if (found == _CutsceneIDMap.end()) {
        throw KeyNotFoundError::ForKey(cutsceneId);
    }
    const Corvel::Utility::CsvSlice rows = _Csv.Rows(found->second.Offset, found->second.NRow);
    std::vector<Performance> performances;
    performances.reserve(static_cast<std::size_t>(rows.NRow()));
    // Row numbers here are relative to the group: with an offset of 10, row 0 is table row 10.
    for (int row = 0; row < rows.NRow(); ++row) {
        Performance performance;
        performance.CountBeforeNext =
            Corvel::Utility::CsvSliceTypedGetExtensions::GetInt(rows, row, COL_LINE_COUNT_BEFORE_NEXT);
        if (!Trigger::TryParse(rows.Get(row, COL_LINE_TRIGGER), performance.Trigger)) {
            throw InvalidOperationError("Unable to parse trigger.");
        }
        // The order of the rows is kept, as it is the order of the steps.
        performances.push_back(std::move(performance));
    }
    return performances;
}

bool CutsceneMap::Contains(const std::string& cutsceneId) const { return _CutsceneIDMap.count(cutsceneId) != 0; }

} // namespace Larkspur::Storyboard
