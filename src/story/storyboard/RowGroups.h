#pragma once

#include "story/utility/CsvSlice.h"

#include <string>
#include <vector>

namespace Larkspur::Storyboard {

// Cuts a table into groups of rows the way chapter files are cut into chapters: a group
// starts at every row whose (trimmed) column 0 is not empty; rows above the first id join
// the first group; a table without ids is one group with the empty id.
struct RowGroup {
    std::string Id;
    int Offset = 0; // first table row
    int NRow = 0;
};

// The groups of `csv` in row order (none for a view without rows). Ids may repeat; the
// caller decides whether that is an error.
std::vector<RowGroup> GroupRowsById(const Corvel::Utility::CsvSlice& csv);

} // namespace Larkspur::Storyboard
