#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace Ossel {

class SoundMaster;

// What the sound manager needs from the other managers, and nothing more:
// track loading from the "audio" asset bundles, the game clock's switch, the
// panel manager's screen-effect intensity and the current story state. Kept
// this narrow so the music logic runs in tests with a fake host, the story
// tables and an offline audio engine.
class SoundHost {
public:
    virtual ~SoundHost() = default;

    using ClipCallback = std::function<void(std::shared_ptr<const Platform::AudioClip>)>;

    // Loads the first asset of the bundle `bundleName` in the "audio" folder
    // as a clip decoded at `sampleRate`, then unloads the bundle. Calls `done`
    // exactly once, possibly later, with null when the bundle or the asset
    // cannot be loaded.
    virtual void LoadAudioClip(const std::string& bundleName, int sampleRate, ClipCallback done) = 0;
    // Starts (true) or holds (false) the game clock.
    virtual void SetTiming(bool running) = 0;
    // Sets the panel manager's screen-effect intensity to 0.
    virtual void ResetScreenEffectIntensity() = 0;
    // Sets a boolean in the current story state's global variables.
    virtual void SetStoryVariable(const std::string& key, bool value) = 0;
    // Subscribes sound.OnBGMChanged and sound.OnControl to the music-change
    // and control events of the story, whichever story state is current now
    // or later, replacing any earlier subscription.
    virtual void AttachStory(SoundMaster& sound) = 0;
};

} // namespace Ossel
