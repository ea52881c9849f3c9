#pragma once

#include <memory>
#include <string>

#include "runtime/core/ManagerHooks.h"
#include "runtime/core/ManagerRunner.h"
#include "runtime/sound/SoundHost.h"
#include "story/state/Event.h"

namespace Ossel {

// The sound manager's host in the running game: tracks come from the "audio"
// asset bundles (decoded on a worker thread so a long track does not stall a
// frame), the game clock is TimeMaster's, the screen-effect intensity is the
// panel manager's and the story state is the story driver's. Also the
// runtime's ISoundHooks, so the story driver can stop the music.
class RuntimeSoundHost : public SoundHost, public ISoundHooks {
public:
    // Where a track's bytes are decoded. A worker thread keeps a long track
    // from stalling a frame, but the frame in which it is ready depends on
    // the machine; decoding within the frame in which the bundle arrives
    // makes scripted play hear the music start on the same frame every run.
    enum class TrackDecoding { Worker, InFrame };

    explicit RuntimeSoundHost(TrackDecoding decoding = TrackDecoding::Worker) : m_Decoding(decoding) {}
    void SetDecoding(TrackDecoding decoding) { m_Decoding = decoding; }

    // Loads the bundle through the bundle service at ABMaster's path for the
    // "audio" kind. Unlike ABMaster's own loads, a missing or damaged bundle
    // (or asset) still calls back, with null, so the music queue moves on.
    void LoadAudioClip(const std::string& bundleName, int sampleRate, ClipCallback done) override;
    void SetTiming(bool running) override;
    void ResetScreenEffectIntensity() override;
    void SetStoryVariable(const std::string& key, bool value) override;
    void AttachStory(SoundMaster& sound) override;
    void StopMusic(bool fade, bool delay) override;

private:
    TrackDecoding m_Decoding;
    Larkspur::ScopedConnection m_BgmChanged;
    Larkspur::ScopedConnection m_Control;
    ManagerRoutines m_Loads;
};

} // namespace Ossel
