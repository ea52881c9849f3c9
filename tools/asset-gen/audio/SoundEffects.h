#pragma once

#include "audio/AudioFile.h"

#include <string>
#include <vector>

namespace AssetGen {

// One short sound effect and the resource name the screens load it by
// ("Effects/MessageRecieved"; the spellings are the screens' own).
struct SoundEffect {
    std::string Name;
    StereoBuffer Audio;
};

// Synthesises the eight sound effects of the chat, the choice panels, the
// buttons and the fantasy transition.
std::vector<SoundEffect> MakeSoundEffects(int sampleRate);

} // namespace AssetGen
