#pragma once

#include "story/storyboard/Response.h"
#include "story/utility/CsvSlice.h"

#include <map>
#include <string>
#include <vector>

namespace Larkspur::Storyboard {

// The reply files of a plot-script folder, by decision id (the digits of the file name).
// Each file holds one 3-column group per branch of its decision.
class ResponseMap {
public:
    explicit ResponseMap(std::map<std::string, Corvel::Utility::CsvSlice> responses);

    // The replies of the decision: one Response per 3-column group, from column 0. An
    // unknown id throws ArgumentError carrying the id.
    std::vector<Response> operator[](const std::string& decisionId) const;

    bool Contains(const std::string& decisionId) const;
    // Every decision id that has a reply file, in ordinal order.
    std::vector<std::string> Ids() const;

private:
    std::map<std::string, Corvel::Utility::CsvSlice> _ResponseMap;
};

} // namespace Larkspur::Storyboard
