/*
 * Merges both columns of the increment table into one map from chapter id to companion.
 */
#include "story/storyboard/IntimacyChangeMap.h"

#include "story/errors/StoryErrors.h"

namespace Larkspur::Storyboard {

IntimacyChangeMap::IntimacyChangeMap(Corvel::Utility::CsvSlice csv) : _Csv(std::move(csv))
{
    for (int row = 0; row < _Csv.NRow(); ++row) {
        // Both columns share one key space: a chapter in column 0 of row 0 and again in column 1
        // of row 5 throws at row 5, so no chapter raises both scores.
        for (const auto& [column, character] : {std::pair{COL_BRANNOC_INTIMACY_UP, Character::Brannoc},
                                                std::pair{COL_SILLO_INTIMACY_UP, Character::Sillo}}) {
            const std::string& chapterId = _Csv.Get(row, column);
            if (!_IntimacyChangeMap.emplace(chapterId, character).second) {
                throw DuplicateKeyError(chapterId);
            }
        }
    }
}

Character IntimacyChangeMap::operator[](const std::string& chapterId) const
{
    const auto found = _IntimacyChangeMap.find(chapterId);
    return found == _IntimacyChangeMap.end() ? Character::None : found->second;
}

} // namespace Larkspur::Storyboard
