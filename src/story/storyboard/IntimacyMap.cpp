/*
 * Maps each intimacy check id to its row number at construction and reads the two chapter cells
 * only on lookup.
 */
#include "story/storyboard/IntimacyMap.h"

#include "story/errors/StoryErrors.h"

namespace Larkspur::Storyboard {

IntimacyMap::IntimacyMap(Corvel::Utility::CsvSlice csv) : _Csv(std::move(csv))
{
    for (int row = 0; row < _Csv.NRow(); ++row) {
        const std::string& id = _Csv.Get(row, COL_INTIMACY_ID);
        if (!_IntimacyIdMap.emplace(id, row).second) {
            throw DuplicateKeyError(id);
        }
        m_IdOrder.push_back(id);
    }
}

Intimacy IntimacyMap::operator[](const std::string& intimacyId) const
{
    const auto found = _IntimacyIdMap.find(intimacyId);
    if (found == _IntimacyIdMap.end()) {
        throw KeyNotFoundError::ForKey(intimacyId);
    }
    // The values follow the member order of Intimacy, Sillo first, which reverses the columns:
    // cells 4 and 7 in columns 1 and 2 give SilloChapter 7 and BrannocChapter 4.
    return {_Csv.Get(found->second, COL_SILLO_CHAPTER_ID_1), _Csv.Get(found->second, COL_BRANNOC_CHAPTER_ID_0)};
}

bool IntimacyMap::Contains(const std::string& intimacyId) const { return _IntimacyIdMap.count(intimacyId) != 0; }

} // namespace Larkspur::Storyboard
