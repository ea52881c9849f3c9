#pragma once

#include "audio/AudioFile.h"

#include <string>
#include <vector>

namespace AssetGen {

// One generated music track: its bundle name (the track name of the audio table)
// and its audio. The section layout is the one the audio table lists.
struct Track {
    std::string Name;
    std::vector<double> SectionEnds;
    StereoBuffer Audio;
};

// Composes and renders every music track of the game, in a fixed order:
// everyday, night, magic, climax, ending and the silent stop track.
std::vector<Track> ComposeTracks(int sampleRate);

} // namespace AssetGen
