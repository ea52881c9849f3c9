/*
 * Cuts the chapter tables into row ranges when built, then turns a chapter id into a list of lines
 * on request. A lookup goes through the memo to Flatten, which reads rows one by one and moves to
 * another chapter's rows when it meets a link. The row ranges hold indexes into the kept views, so
 * the constructor fills both together and the lookups leave them alone.
 */
#include "story/storyboard/ChapterMap.h"

#include "story/errors/StoryErrors.h"
#include "story/storyboard/RowGroups.h"

#include <unordered_set>

namespace Larkspur::Storyboard {

ChapterMap::ChapterMap(std::vector<Corvel::Utility::CsvSlice> csvs)
{
    for (auto& csv : csvs) {
        if (csv.NRow() <= 0) {
            break;
        }
        // Taken before the push, so it is the position this view is about to get: 0 for the first,
        // 1 for the second.
        const int csvIndex = static_cast<int>(_Csvs.size());
        _Csvs.push_back(std::move(csv));
        for (const RowGroup& group : GroupRowsById(_Csvs.back())) {
            if (!_ChapterMap.emplace(group.Id, Mapping{csvIndex, group.Offset, group.NRow}).second) {
                throw DuplicateKeyError(group.Id);
            }
            m_ChapterOrder.push_back(group.Id);
        }
    }
}

std::vector<Line> ChapterMap::operator[](const std::string& chapterId) const { return *Flattened(chapterId); }

std::shared_ptr<const std::vector<Line>> ChapterMap::Flattened(const std::string& chapterId) const
{
    return m_Flattened.Get(chapterId, [&] { return Flatten(chapterId); });
}

std::vector<Line> ChapterMap::Flatten(const std::string& chapterId) const
{
    // The starting id is checked here because ChapterRows would report it as a KeyNotFoundError,
    // the error kept for link targets.
    const auto found = _ChapterMap.find(chapterId);
    if (found == _ChapterMap.end()) {
        throw ArgumentError(chapterId);
    }
    std::vector<Line> lines;
    // A set, not a list: a chain of many thousand linked chapters is walked in linear time.
    std::unordered_set<std::string> visited{chapterId};
    Corvel::Utility::CsvSlice rows = ChapterRows(chapterId);
    int row = 0;
    while (row < rows.NRow()) {
        Line line = Line::FromRow(rows, row);
        // Holds its own pointer, since the line is moved into the list before the trigger is
        // examined.
        const TriggerPtr trigger = line.Trigger;
        lines.push_back(std::move(line));
        if (trigger && trigger->IsTerminating()) {
            return lines;
        }
        if (const auto* link = trigger ? trigger->As<ChapterTrigger>() : nullptr) {
            // The starting chapter is in the set too, so A to B to A throws on the second A, and a
            // chapter linking to itself throws at once.
            if (!visited.insert(link->ChapterId).second) {
                throw InvalidOperationError("Ring reference between chapters.");
            }
            // The linking line stays in the result, but rows below it are not read: a link in row
            // 2 of 5 drops rows 3 and 4.
            rows = ChapterRows(link->ChapterId);
            row = 0;
            continue;
        }
        ++row;
    }
    throw KeyNotFoundError("Chapter #" + chapterId + " is not short-circuiting.");
}

bool ChapterMap::Contains(const std::string& chapterId) const { return _ChapterMap.count(chapterId) != 0; }

const ChapterMap::Mapping& ChapterMap::MappingOf(const std::string& chapterId) const
{
    const auto found = _ChapterMap.find(chapterId);
    if (found == _ChapterMap.end()) {
        throw KeyNotFoundError::ForKey(chapterId);
    }
    return found->second;
}

Corvel::Utility::CsvSlice ChapterMap::ChapterRows(const std::string& chapterId) const
{
    const Mapping& mapping = MappingOf(chapterId);
    // Row numbers of a chapter view are relative to the chapter's first row.
    const auto& csv = _Csvs[static_cast<std::size_t>(mapping.CsvIndex)];
    return csv.Rows(mapping.Offset, mapping.NRow);
}

} // namespace Larkspur::Storyboard
