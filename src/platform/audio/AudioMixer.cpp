/*
 * Mixes sources and one-shot voices into stereo blocks and keeps time by counting frames. Control
 * calls change a slot's state; Render acts on it, finding the part of the block each source
 * covers, adding those frames, then moving positions and the clock on. A clip must be attached
 * before PlayAt, which otherwise does nothing, and SetEndAt must follow PlayAt, which clears the
 * end.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace Platform {

namespace {
const std::shared_ptr<const AudioClip> kNoClip;
}

AudioMixer::AudioMixer(int sampleRate) : m_SampleRate(sampleRate) { assert(sampleRate > 0); }

int AudioMixer::AddSource()
{
    for (int i = 0; i < kMaxSources; ++i) {
        if (!m_Sources[i].Used) {
            m_Sources[i] = Source{};
            m_Sources[i].Used = true;
            return i;
        }
    }
    return -1;
}

void AudioMixer::SetClip(int source, std::shared_ptr<const AudioClip> clip)
{
    Source& s = m_Sources.at(source);
    if (clip && clip->Streamed() != nullptr) {
        // Clips are compared by pointer: setting the same streamed clip again keeps its open
        // decoder, though playback still stops and rewinds below. One-shots of this source go on
        // sounding.
        if (!s.Stream || s.Stream->Clip() != clip) s.Stream = std::make_unique<AudioStream>(clip);
    } else {
        s.Stream.reset();
    }
    s.Clip = std::move(clip);
    s.Playing = false;
    s.Position = 0;
}

const std::shared_ptr<const AudioClip>& AudioMixer::Clip(int source) const
{
    const Source& s = m_Sources.at(source);
    return s.Used ? s.Clip : kNoClip;
}

void AudioMixer::SetPosition(int source, std::int64_t frame)
{
    Source& s = m_Sources.at(source);
    const auto length = s.Clip ? static_cast<std::int64_t>(s.Clip->Samples()) : 0;
    s.Position = std::clamp<std::int64_t>(frame, 0, length);
}

std::int64_t AudioMixer::Position(int source) const { return m_Sources.at(source).Position; }

// Leaves the position alone, so a stopped source resumes where it was; a start time already past
// skips no frames.
void AudioMixer::PlayAt(int source, std::int64_t at)
{
    Source& s = m_Sources.at(source);
    if (!s.Clip) return;
    s.Playing = true;
    s.Started = false;
    s.StartAt = at;
    s.EndAt = kNever;
}

void AudioMixer::SetEndAt(int source, std::int64_t at) { m_Sources.at(source).EndAt = at; }

void AudioMixer::Stop(int source)
{
    m_Sources.at(source).Playing = false;
    for (OneShot& v : m_OneShots) {
        if (v.Active && v.Owner == source) v.Active = false;
    }
}

bool AudioMixer::CancelPending(int source)
{
    Source& s = m_Sources.at(source);
    // A start equal to the clock counts as begun: at clock 1000, a start at 1000 is left alone and
    // one at 1001 is cancelled.
    if (!s.Playing || s.StartAt <= m_Clock) return false;
    Stop(source);
    return true;
}

bool AudioMixer::IsPlaying(int source) const { return m_Sources.at(source).Playing; }

void AudioMixer::SetVolume(int source, float volume) { m_Sources.at(source).Volume = volume; }

float AudioMixer::Volume(int source) const { return m_Sources.at(source).Volume; }

bool AudioMixer::PlayOneShot(int source, std::shared_ptr<const AudioClip> clip, float scale)
{
    if (!clip || clip->Samples() == 0 || clip->Streamed() != nullptr || !m_Sources.at(source).Used) return false;
    for (OneShot& v : m_OneShots) {
        if (!v.Active) {
            v.Active = true;
            v.Owner = source;
            v.Clip = std::move(clip);
            v.Position = 0;
            v.Scale = scale;
            return true;
        }
    }
    return false;
}

int AudioMixer::ActiveOneShots() const
{
    return static_cast<int>(
        std::count_if(m_OneShots.begin(), m_OneShots.end(), [](const OneShot& v) { return v.Active; }));
}

// The gain runs in a straight line from g0 to g1 over rampLength frames, and rampOffset places
// this piece on that line, so a block mixed in pieces has no jumps. From 0 to 1 over 4 frames the
// gains are 0.25, 0.5, 0.75, 1; a piece at offset 2 starts with 0.75.
void AudioMixer::MixInto(float* out, const float* src, std::size_t frames, float g0, float g1, std::size_t rampLength,
                         std::size_t rampOffset)
{
    if (g0 == g1) {
        for (std::size_t i = 0; i < frames * 2; ++i) out[i] += src[i] * g1;
        return;
    }
    const float step = (g1 - g0) / static_cast<float>(rampLength);
    for (std::size_t i = 0; i < frames; ++i) {
        const float g = g0 + step * static_cast<float>(rampOffset + i + 1);
        out[2 * i] += src[2 * i] * g;
        out[2 * i + 1] += src[2 * i + 1] * g;
    }
}

void AudioMixer::MixSource(Source& s, float* out, std::size_t count, std::size_t frames, std::size_t offset)
{
    if (!s.Stream) {
        MixInto(out + offset * 2, s.Clip->Data() + s.Position * 2, count, s.Gain, s.Volume, frames, offset);
        return;
    }
    // m_StreamBlock holds kMaxRead frames, so longer stretches are decoded in pieces. Render
    // advances the position after the whole stretch is mixed.
    for (std::size_t done = 0; done < count;) {
        const std::size_t n = std::min(count - done, AudioStream::kMaxRead);
        s.Stream->Read(s.Position + static_cast<std::int64_t>(done), n, m_StreamBlock.data());
        MixInto(out + (offset + done) * 2, m_StreamBlock.data(), n, s.Gain, s.Volume, frames, offset + done);
        done += n;
    }
}

void AudioMixer::Render(float* out, std::size_t frames)
{
    std::fill(out, out + frames * 2, 0.0f);
    const std::int64_t t0 = m_Clock;
    const std::int64_t t1 = t0 + static_cast<std::int64_t>(frames);

    for (Source& s : m_Sources) {
        if (!s.Used || !s.Playing || !s.Clip) continue;
        if (s.EndAt <= t0) {
            s.Playing = false;
            continue;
        }
        // With t0 1000, 512 frames and a start at 1200, mixing begins 200 frames into the block
        // with room for 312. A start beyond the block leaves the source waiting.
        const std::int64_t a = std::max(t0, s.StartAt);
        if (a >= t1) continue;
        const auto length = static_cast<std::int64_t>(s.Clip->Samples());
        const std::int64_t available = length - s.Position;
        if (available <= 0) {
            s.Playing = false;
            continue;
        }
        const std::int64_t count = std::min(std::min(t1, s.EndAt) - a, available);
        if (!s.Started) {
            // The first sounding block begins at the current volume rather than gliding from an
            // old gain.
            s.Gain = s.Volume;
            s.Started = true;
        }
        MixSource(s, out, static_cast<std::size_t>(count), frames, static_cast<std::size_t>(a - t0));
        s.Gain = s.Volume;
        s.Position += count;
        // Cleared in the block that reaches the end, so IsPlaying is already false when Render
        // returns.
        if (s.Position >= length || a + count >= s.EndAt) s.Playing = false;
    }

    for (OneShot& v : m_OneShots) {
        if (!v.Active) continue;
        const float gain = m_Sources[v.Owner].Volume * v.Scale;
        const auto length = static_cast<std::int64_t>(v.Clip->Samples());
        const std::int64_t count = std::min<std::int64_t>(static_cast<std::int64_t>(frames), length - v.Position);
        MixInto(out, v.Clip->Data() + v.Position * 2, static_cast<std::size_t>(count), gain, gain, frames, 0);
        v.Position += count;
        // Only the flag changes: the clip reference stays until the voice is reused, since
        // dropping it here could free samples while rendering.
        if (v.Position >= length) v.Active = false;
    }

    // Clamped once, after everything is summed, so 0.8 + 0.7 - 0.6 gives 0.9 and not 0.4.
    for (std::size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    m_Clock = t1;
}

} // namespace Platform
