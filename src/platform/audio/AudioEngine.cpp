/*
 * Feeds one mixer from either of two drivers, an SDL audio callback or a frame-timed pump, and
 * both end in Render. Render, the clock reads and source creation take m_Lock, so a main-thread
 * call waits for a block being mixed to finish. Pump works only once frame driving is switched on,
 * and not while a device is open, since the clock would then be advanced by both.
 */
#include "platform/audio/AudioEngine.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Platform {

AudioEngine::AudioEngine(int sampleRate) : m_SampleRate(sampleRate), m_Mixer(sampleRate) {}

// The device goes first because its callback holds a raw pointer to this engine and uses the mixer
// and the lock.
AudioEngine::~AudioEngine() { CloseDevice(); }

std::string AudioEngine::OpenDevice(int bufferFrames)
{
    if (m_Device != 0) return {};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("audio: cannot start SDL audio: ") + SDL_GetError();
    m_OwnsSubsystem = true;

    SDL_AudioSpec want{};
    want.freq = m_SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioClip::kChannels;
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = &AudioEngine::DeviceCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants, so the
    // mixer's rate (and every clip decoded at it) stays exact.
    m_Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_Device == 0) {
        std::string why = std::string("audio: cannot open device: ") + SDL_GetError();
        // Balances the SDL_InitSubSystem above; clearing the flag keeps CloseDevice from quitting
        // the subsystem a second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_OwnsSubsystem = false;
        return why;
    }
    // SDL opens devices paused, so no callback arrives until this call.
    SDL_PauseAudioDevice(m_Device, 0);
    return {};
}

void AudioEngine::CloseDevice()
{
    if (m_Device != 0) {
        SDL_CloseAudioDevice(m_Device);
        m_Device = 0;
    }
    if (m_OwnsSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_OwnsSubsystem = false;
    }
}

void AudioEngine::DeviceCallback(void* user, std::uint8_t* stream, int length)
{
    auto* engine = static_cast<AudioEngine*>(user);
    const auto frames = static_cast<std::size_t>(length) / (sizeof(float) * AudioClip::kChannels);
    engine->Render(reinterpret_cast<float*>(stream), frames);
}

double AudioEngine::DspTime() const { return static_cast<double>(DspSamples()) / m_SampleRate; }

std::int64_t AudioEngine::DspSamples() const
{
    std::lock_guard guard(m_Lock);
    return m_Mixer.Clock();
}

std::int64_t AudioEngine::ToSamples(double seconds) const
{
    // Written as a negated test so that NaN gives 0 too.
    if (!(seconds > 0.0)) return 0;
    const double frames = std::round(seconds * m_SampleRate);
    // kNever as a double rounds up to 2^63, so this test keeps the cast in range; 0.5 s at 48000
    // Hz gives 24000.
    return frames >= static_cast<double>(AudioMixer::kNever) ? AudioMixer::kNever : static_cast<std::int64_t>(frames);
}

void AudioEngine::SetFrameDriven(bool frameDriven)
{
    m_FrameDriven = frameDriven;
    m_PumpCarry = 0.0;
    if (frameDriven && m_PumpBuffer.empty())
        m_PumpBuffer.resize(static_cast<std::size_t>(kDefaultBufferFrames) * AudioClip::kChannels);
}

void AudioEngine::Pump(double seconds)
{
    if (!m_FrameDriven || m_Device != 0 || !(seconds > 0.0)) return;
    m_PumpCarry += seconds * m_SampleRate;
    auto frames = static_cast<std::size_t>(m_PumpCarry);
    // The fraction carries over so the clock does not fall behind: two pumps of 100.5 frames mix
    // 100, then 101.
    m_PumpCarry -= static_cast<double>(frames);
    const std::size_t block = m_PumpBuffer.size() / AudioClip::kChannels;
    while (frames > 0) {
        const std::size_t n = std::min(frames, block);
        Render(m_PumpBuffer.data(), n);
        frames -= n;
    }
}

AudioSource AudioEngine::CreateSource()
{
    std::lock_guard guard(m_Lock);
    const int index = m_Mixer.AddSource();
    return index < 0 ? AudioSource{} : AudioSource{this, index};
}

void AudioEngine::Render(float* out, std::size_t frames)
{
    std::lock_guard guard(m_Lock);
    m_Mixer.Render(out, frames);
}

} // namespace Platform
