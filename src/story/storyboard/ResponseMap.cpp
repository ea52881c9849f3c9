/*
 * Keeps the raw reply tables by decision id and cuts them into Response objects on lookup. Cells
 * are therefore converted at each lookup, not when the map is built, and that is when a bad cell
 * throws.
 */
#include "story/storyboard/ResponseMap.h"

#include "story/errors/StoryErrors.h"

namespace Larkspur::Storyboard {

ResponseMap::ResponseMap(std::map<std::string, Corvel::Utility::CsvSlice> responses)
    : _ResponseMap(std::move(responses))
{
}

std::vector<Response> ResponseMap::operator[](const std::string& decisionId) const
{
    const auto found = _ResponseMap.find(decisionId);
    if (found == _ResponseMap.end()) {
        throw ArgumentError(decisionId);
    }
    const Corvel::Utility::CsvSlice& file = found->second;
    std::vector<Response> responses;
    for (int column = 0; column < file.NColumn(); column += Response::EXPECTED_NCOL) {
        // Columns takes positions in the underlying table, hence the added base. A view of 6
        // columns gives two replies, from columns 0 and 3.
        responses.emplace_back(file.Columns(file.BaseColumn() + column, Response::EXPECTED_NCOL));
    }
    return responses;
}

bool ResponseMap::Contains(const std::string& decisionId) const { return _ResponseMap.count(decisionId) != 0; }

std::vector<std::string> ResponseMap::Ids() const
{
    std::vector<std::string> ids;
    ids.reserve(_ResponseMap.size());
    for (const auto& [id, file] : _ResponseMap) {
        ids.push_back(id);
    }
    return ids;
}

} // namespace Larkspur::Storyboard
