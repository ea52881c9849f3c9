/*
 * Indexes the flag table by id once, at construction, so a later lookup is one hash search plus
 * two cell reads.
 */
#include "story/storyboard/FlagMap.h"

#include "story/errors/StoryErrors.h"

namespace Larkspur::Storyboard {

FlagMap::FlagMap(Corvel::Utility::CsvSlice csv) : _Csv(std::move(csv))
{
    for (int row = 0; row < _Csv.NRow(); ++row) {
        const std::string& id = _Csv.Get(row, COL_FLAG_ID);
        // emplace keeps an existing entry and returns false, so a second row with the same id ends
        // construction instead of replacing the first.
        if (!_FlagIdMap.emplace(id, row).second) {
            throw DuplicateKeyError(id);
        }
        m_IdOrder.push_back(id);
    }
}

Flag FlagMap::operator[](const std::string& flagId) const
{
    const auto found = _FlagIdMap.find(flagId);
    if (found == _FlagIdMap.end()) {
        throw KeyNotFoundError::ForKey(flagId);
    }
    return {_Csv.Get(found->second, COL_BRANCH_CHAPTER_ID_0), _Csv.Get(found->second, COL_BRANCH_CHAPTER_ID_1)};
}

bool FlagMap::Contains(const std::string& flagId) const { return _FlagIdMap.count(flagId) != 0; }

} // namespace Larkspur::Storyboard
