#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioStream.h"

namespace Platform {

// The sample-exact heart of the audio engine: a fixed set of sources and
// one-shot voices mixed into stereo float blocks, with a clock that counts
// the frames mixed so far. Sources start and stop at exact frames of that
// clock, so two sources scheduled end-to-end join with neither a gap nor an
// overlap.
//
// The mixer does no locking and never allocates or frees while rendering:
// clips are only attached and released by the calls below, which the owner
// (AudioEngine) serialises with Render. A source given a streamed clip gets
// its own AudioStream here and decodes while rendering, into buffers made
// with the stream. Render is also usable directly for
// offline rendering in tests and tools.
class AudioMixer {
public:
    static constexpr int kMaxSources = 16;
    static constexpr int kMaxOneShots = 32;
    static constexpr std::int64_t kNever = INT64_MAX;

    explicit AudioMixer(int sampleRate);

    // Frames per second of the mix and of the clips it expects.
    int SampleRate() const { return m_SampleRate; }
    // Frames mixed so far: the audio clock.
    std::int64_t Clock() const { return m_Clock; }

    // Reserves a source slot; -1 when all are taken.
    int AddSource();

    // Puts a clip on the source (stopping it) or removes it with null. A
    // streamed clip is opened for decoding here unless the source already
    // streams it.
    void SetClip(int source, std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip(int source) const;
    // Play position within the clip, in frames; clamped to the clip.
    void SetPosition(int source, std::int64_t frame);
    std::int64_t Position(int source) const;
    // Starts the source at clock frame `at` (at once when `at` has passed)
    // and clears any scheduled end.
    void PlayAt(int source, std::int64_t at);
    // Ends the source when the clock reaches `at` (kNever: play to the clip end).
    void SetEndAt(int source, std::int64_t at);
    // Stops the source and its one-shots; the position stays where it was.
    void Stop(int source);
    // Stops the source only if it is scheduled and has not started sounding
    // yet; returns whether it did.
    bool CancelPending(int source);
    // Started or scheduled, and not yet at its end.
    bool IsPlaying(int source) const;
    // Gain applied to the source and its one-shots; changes glide over one block.
    void SetVolume(int source, float volume);
    float Volume(int source) const;
    // Plays the whole clip once through the source's volume times `scale`,
    // overlapping whatever else plays. False when every voice is busy or the
    // clip is streamed (one-shots play decoded clips).
    bool PlayOneShot(int source, std::shared_ptr<const AudioClip> clip, float scale);
    // One-shot voices still sounding (for tests and diagnostics).
    int ActiveOneShots() const;

    // Mixes the next `frames` frames into `out` (interleaved stereo,
    // overwritten, clamped to -1..1) and advances the clock.
    void Render(float* out, std::size_t frames);

private:
    struct Source {
        bool Used = false;
        bool Playing = false;
        bool Started = false; // has produced sound since the last PlayAt
        std::shared_ptr<const AudioClip> Clip;
        std::unique_ptr<AudioStream> Stream; // for a streamed clip
        std::int64_t Position = 0;
        std::int64_t StartAt = 0;
        std::int64_t EndAt = kNever;
        float Volume = 1.0f;
        float Gain = 1.0f; // volume reached at the end of the last block
    };
    struct OneShot {
        bool Active = false;
        int Owner = 0;
        std::shared_ptr<const AudioClip> Clip;
        std::int64_t Position = 0;
        float Scale = 1.0f;
    };

    static void MixInto(float* out, const float* src, std::size_t frames, float g0, float g1, std::size_t rampLength,
                        std::size_t rampOffset);

    // Mixes `count` frames of a source from its position into `out`.
    void MixSource(Source& s, float* out, std::size_t count, std::size_t frames, std::size_t offset);

    int m_SampleRate;
    std::int64_t m_Clock = 0;
    std::array<float, AudioStream::kMaxRead * AudioClip::kChannels> m_StreamBlock{};
    std::array<Source, kMaxSources> m_Sources{};
    std::array<OneShot, kMaxOneShots> m_OneShots{};
};

} // namespace Platform
