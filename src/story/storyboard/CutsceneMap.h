#pragma once

#include "story/storyboard/Trigger.h"
#include "story/utility/CsvSlice.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Larkspur::Storyboard {

// One step of a cutscene: released after this many taps, optionally changing the music.
struct Performance {
    std::int32_t CountBeforeNext = 0;
    Larkspur::Storyboard::TriggerPtr Trigger;
};

// The cutscene table ("Cutscene/Cutscene.csv", 4 columns): rows grouped by cutscene id.
class CutsceneMap {
public:
    static constexpr int COL_CUTSCENE_ID = 0;
    static constexpr int COL_LINE_COUNT_BEFORE_NEXT = 2;
    static constexpr int COL_LINE_TRIGGER = 3;
    static constexpr int EXPECTED_NCOL = 4;

    struct Mapping {
        int Offset = 0;
        int NRow = 0;
    };

    // Groups the rows; a repeated id throws ArgumentError.
    explicit CutsceneMap(Corvel::Utility::CsvSlice csv);

    // One Performance per row of the group. Throws KeyNotFoundError for an unknown id,
    // InvalidCastError for a bad count and InvalidOperationError "Unable to parse
    // trigger." for a bad trigger cell.
    std::vector<Performance> operator[](const std::string& cutsceneId) const;
    bool Contains(const std::string& cutsceneId) const;
    // Every cutscene id, in row order.
    const std::vector<std::string>& Ids() const { return m_IdOrder; }

private:
    Corvel::Utility::CsvSlice _Csv;
    std::unordered_map<std::string, Mapping> _CutsceneIDMap;
    std::vector<std::string> m_IdOrder;
};

} // namespace Larkspur::Storyboard
