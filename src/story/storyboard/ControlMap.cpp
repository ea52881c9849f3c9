/*
 * Groups the sound-control rows by id when built and turns a group into controllers on each
 * lookup. Time and trigger cells are parsed only then, so a bad cell surfaces when its id is asked
 * for, not when the table is loaded.
 */
#include "story/storyboard/ControlMap.h"

#include "story/errors/StoryErrors.h"
#include "story/storyboard/RowGroups.h"
#include "story/utility/NumberText.h"

namespace Larkspur::Storyboard {

ControlMap::ControlMap(Corvel::Utility::CsvSlice csv) : _Csv(std::move(csv))
{
    for (const RowGroup& group : GroupRowsById(_Csv)) {
        if (!_ControlIDMap.emplace(group.Id, Mapping{group.Offset, group.NRow}).second) {
            throw DuplicateKeyError(group.Id);
        }
    }
}

std::vector<BGMController> ControlMap::operator[](const std::string& controlId) const
{
    const auto found = _ControlIDMap.find(controlId);
    if (found == _ControlIDMap.end()) {
        throw KeyNotFoundError::ForKey(controlId);
    }
    const Corvel::Utility::CsvSlice rows = _Csv.Rows(found->second.Offset, found->second.NRow);
    std::vector<BGMController> controllers;
    // Must come before the clip is read, since row 0 does not exist in an empty group.
    if (rows.NRow() <= 0) {
        return controllers;
    }
    // Read once for the whole group; clip cells in later rows are ignored.
    const std::string& clipId = rows.Get(0, COL_CONTROL_CLIP);
    for (int row = 0; row < rows.NRow(); ++row) {
        BGMController controller;
        controller.ClipID = clipId;
        // A failed cell throws away the whole lookup, so callers never get a partly filled
        // sequence.
        if (!Corvel::Utility::NumberText::TryParseFloat(rows.Get(row, COL_CONTROL_TIME), controller.TriggerTime)) {
            throw FormatError();
        }
        if (!Trigger::TryParse(rows.Get(row, COL_CONTROL_TRIGGER), controller.Trigger)) {
            throw InvalidOperationError("Unable to parse trigger.");
        }
        controllers.push_back(std::move(controller));
    }
    return controllers;
}

bool ControlMap::Contains(const std::string& controlId) const { return _ControlIDMap.count(controlId) != 0; }

} // namespace Larkspur::Storyboard
