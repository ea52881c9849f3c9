#pragma once

#include "platform/audio/AudioEngine.h"

namespace Ossel {

// Wires the sound manager into the game: creates it (so the panel manager,
// which starts just before it, finds it to subscribe to its special events),
// hands it the audio engine, the runtime host, the preferences and the
// package reader, and installs the start-up and music-stop hooks the runtime
// calls. The game calls this once, before the start-up object runs; the
// engine must live until the process ends.
void InstallSoundManager(Platform::AudioEngine& engine);

} // namespace Ossel
