#pragma once

#include "story/storyboard/Trigger.h"
#include "story/utility/CsvSlice.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Larkspur::Storyboard {

// One step of a timed sound-control sequence: at TriggerTime seconds into clip ClipID,
// run Trigger.
struct BGMController {
    std::string ClipID;
    float TriggerTime = 0;
    Larkspur::Storyboard::TriggerPtr Trigger;
};

// The sound-control table ("/Audio/ControlTree/ControlTree.csv", 5 columns): rows grouped
// by control id.
class ControlMap {
public:
    static constexpr int COL_CONTROL_ID = 0;
    static constexpr int COL_CONTROL_CLIP = 2;
    static constexpr int COL_CONTROL_TIME = 3;
    static constexpr int COL_CONTROL_TRIGGER = 4;
    static constexpr int EXPECTED_NCOL = 5;

    struct Mapping {
        int Offset = 0;
        int NRow = 0;
    };

    // Groups the rows; a repeated id throws ArgumentError.
    explicit ControlMap(Corvel::Utility::CsvSlice csv);

    // One BGMController per row of the group, all with the clip of the group's first row.
    // Throws KeyNotFoundError for an unknown id, FormatError for a bad time and
    // InvalidOperationError "Unable to parse trigger." for a bad trigger cell.
    std::vector<BGMController> operator[](const std::string& controlId) const;
    bool Contains(const std::string& controlId) const;

private:
    Corvel::Utility::CsvSlice _Csv;
    std::unordered_map<std::string, Mapping> _ControlIDMap;
};

} // namespace Larkspur::Storyboard
