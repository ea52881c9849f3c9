#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

namespace Platform {

// The game's sound output: an AudioMixer driven either by an SDL audio device
// (one callback that mixes float stereo at the engine's rate) or, with no
// device, by explicit Render calls from tests and tools. Every call from the
// main thread takes the same lock as the device callback, so sources can be
// scheduled while the device runs; the callback itself never allocates.
//
// The audio clock (DspTime) counts the frames mixed, so it only moves while
// the device plays or Render is called: it is the clock that music
// scheduling uses, independent of frame time.
class AudioEngine {
public:
    static constexpr int kDefaultRate = 48000;
    static constexpr int kDefaultBufferFrames = 1024;

    // An engine with no device yet; it renders only through Render.
    explicit AudioEngine(int sampleRate = kDefaultRate);
    // Closes the device if one is open.
    ~AudioEngine();

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Opens the default SDL audio device at the engine's rate (SDL converts if
    // the hardware differs) and starts the callback. SDL_AUDIODRIVER selects
    // the driver ("dummy" or "disk" where there is no sound card). Returns an
    // empty string on success, otherwise the reason; the engine then stays
    // offline and keeps working through Render.
    std::string OpenDevice(int bufferFrames = kDefaultBufferFrames);
    // Stops the callback and closes the device.
    void CloseDevice();
    bool HasDevice() const { return m_Device != 0; }

    // Frames per second of the mix; clips should be decoded at this rate.
    int SampleRate() const { return m_SampleRate; }
    // The audio clock in seconds and in frames.
    double DspTime() const;
    std::int64_t DspSamples() const;
    // Seconds on the audio clock to the nearest frame.
    std::int64_t ToSamples(double seconds) const;

    // Keeps the device callback from mixing while the returned lock lives, so
    // a sequence of source calls (stop one source where it is, continue on
    // another from the same frame) takes effect between two mixed blocks.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Hold() const { return std::unique_lock(m_Lock); }

    // A new source bound to this engine. Fails (invalid source) once every
    // slot of the mixer is taken.
    AudioSource CreateSource();

    // Mixes `frames` frames into `out` (interleaved stereo) and advances the
    // clock. Offline use: with a device open the callback already does this.
    void Render(float* out, std::size_t frames);

    // With no device the audio clock would stand still, and everything timed
    // on it (music passes, control cues that hold the game clock) with it.
    // A frame-driven engine without a device mixes `seconds` of audio into a
    // discarded buffer on each Pump, so the clock follows frame time. Pump
    // does nothing while a device is open or when frame driving is off (the
    // default, for callers that Render themselves).
    void SetFrameDriven(bool frameDriven);
    bool FrameDriven() const { return m_FrameDriven; }
    void Pump(double seconds);

private:
    friend class AudioSource;

    static void DeviceCallback(void* user, std::uint8_t* stream, int length);

    int m_SampleRate;
    // Recursive so that Hold() can wrap calls that take the lock themselves.
    mutable std::recursive_mutex m_Lock;
    AudioMixer m_Mixer;
    std::uint32_t m_Device = 0;
    bool m_FrameDriven = false;
    double m_PumpCarry = 0.0;        // fraction of a frame not yet mixed
    std::vector<float> m_PumpBuffer; // allocated once, when frame driving starts
    bool m_OwnsSubsystem = false;
};

} // namespace Platform
