/*
 * Splits a table in one pass, closing a group when the next id appears.
 */
#include "story/storyboard/RowGroups.h"

#include "story/utility/AsciiText.h"

namespace Larkspur::Storyboard {

std::vector<RowGroup> GroupRowsById(const Corvel::Utility::CsvSlice& csv)
{
    std::vector<RowGroup> groups;
    if (csv.NRow() <= 0) {
        return groups;
    }
    std::string currentId;
    bool named = false;
    int start = 0;
    for (int row = 0; row < csv.NRow(); ++row) {
        const std::string_view id = Corvel::Utility::AsciiText::Trim(csv.Get(row, 0));
        if (id.empty()) {
            continue;
        }
        if (named) {
            groups.push_back({currentId, csv.BaseRow() + start, row - start});
            // Moves only from the second id on. Ids "", "1", "", "2" give group "1" with rows 0 to
            // 2 and group "2" with row 3.
            start = row;
        }
        currentId = std::string(id);
        named = true;
    }
    // No later id closes the last group, so it is added here.
    groups.push_back({currentId, csv.BaseRow() + start, csv.NRow() - start});
    return groups;
}

} // namespace Larkspur::Storyboard
