#pragma once

#include "story/utility/CsvSlice.h"

#include <string>
#include <unordered_map>

namespace Larkspur::Storyboard {

// Where a music clip is: the track (asset) name and the clip's start and end in seconds.
struct ClipInfo {
    std::string TrackName;
    float StartTime = 0;
    float EndTime = 0;
};

// The music table ("/Audio/Config.csv", 5 columns): rows grouped by track id, each row a
// clip of that track.
class SoundMap {
public:
    static constexpr int COL_TRACK_ID = 0;
    static constexpr int COL_TRACK_NAME = 1;
    static constexpr int COL_CLIP_ID = 2;
    static constexpr int COL_START_TIME = 3;
    static constexpr int COL_END_TIME = 4;
    static constexpr int EXPECTED_NCOL = 5;

    struct Mapping {
        int Offset = 0;
        int NRow = 0;
    };

    // Groups the rows; a repeated id throws ArgumentError.
    explicit SoundMap(Corvel::Utility::CsvSlice csv);

    // The track name of the group's first row, lower-cased, and the times of the first row
    // whose clip id equals `clipId` (0 and 0 for an empty clip id or no match). Throws
    // KeyNotFoundError for an unknown track and FormatError for a bad time.
    ClipInfo Get(const std::string& trackId, const std::string& clipId) const;
    bool Contains(const std::string& trackId) const;

private:
    Corvel::Utility::CsvSlice _Csv;
    std::unordered_map<std::string, Mapping> _SoundIDMap;
};

} // namespace Larkspur::Storyboard
