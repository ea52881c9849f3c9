/*
 * Indexes a music table by track id and answers clip lookups from it. The constructor records each
 * row group as an offset and row count, and Get slices that group back out of the stored table.
 * Clip times stay text until Get finds the matching row, so a malformed time surfaces at lookup
 * and not at construction.
 */
#include "story/storyboard/SoundMap.h"

#include "story/errors/StoryErrors.h"
#include "story/storyboard/RowGroups.h"
#include "story/utility/AsciiText.h"
#include "story/utility/NumberText.h"

namespace Larkspur::Storyboard {

namespace {

float ReadSeconds(const std::string& cell)
{
    float value = 0;
    if (!Corvel::Utility::NumberText::TryParseFloat(cell, value)) {
        throw FormatError();
    }
    return value;
}

} // namespace

SoundMap::SoundMap(Corvel::Utility::CsvSlice csv) : _Csv(std::move(csv))
{
    for (const RowGroup& group : GroupRowsById(_Csv)) {
        // emplace leaves an existing entry alone, so an id that turns up in a second group is
        // caught here.
        if (!_SoundIDMap.emplace(group.Id, Mapping{group.Offset, group.NRow}).second) {
            throw DuplicateKeyError(group.Id);
        }
    }
}

ClipInfo SoundMap::Get(const std::string& trackId, const std::string& clipId) const
{
    const auto found = _SoundIDMap.find(trackId);
    if (found == _SoundIDMap.end()) {
        throw KeyNotFoundError::ForKey(trackId);
    }
    const Corvel::Utility::CsvSlice rows = _Csv.Rows(found->second.Offset, found->second.NRow);
    ClipInfo clip;
    if (rows.NRow() <= 0) {
        return clip;
    }
    clip.TrackName = Corvel::Utility::AsciiText::ToLower(rows.Get(0, COL_TRACK_NAME));
    if (clipId.empty()) {
        return clip;
    }
    // The first match wins; without one, both times keep their default of 0.
    for (int row = 0; row < rows.NRow(); ++row) {
        if (rows.Get(row, COL_CLIP_ID) == clipId) {
            clip.StartTime = ReadSeconds(rows.Get(row, COL_START_TIME));
            clip.EndTime = ReadSeconds(rows.Get(row, COL_END_TIME));
            break;
        }
    }
    return clip;
}

bool SoundMap::Contains(const std::string& trackId) const { return _SoundIDMap.count(trackId) != 0; }

} // namespace Larkspur::Storyboard
