#pragma once

#include "platform/audio/AudioEngine.h"
#include "runtime/sound/RuntimeSoundHost.h"

namespace Ossel {

// Wires the sound manager into the game: creates it (so the panel manager,
// which starts just before it, finds it to subscribe to its special events),
// hands it the audio engine, the runtime host, the preferences and the
// package reader, and installs the start-up and music-stop hooks the runtime
// calls. The game calls this before the start-up object runs; the engine
// must outlive the managers it serves (until RemoveSoundManager).
void InstallSoundManager(Platform::AudioEngine& engine,
                         RuntimeSoundHost::TrackDecoding decoding = RuntimeSoundHost::TrackDecoding::Worker);

// Ends the sound manager's lifetime and drops the hooks, so nothing refers
// to the engine any more.
void RemoveSoundManager();

} // namespace Ossel
