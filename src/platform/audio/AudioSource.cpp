/*
 * Passes calls on a source handle to the engine's mixer, naming the voice by m_Index. Each method
 * first returns a neutral result when the handle has no engine, then holds the engine's m_Lock
 * around its mixer calls. The handle keeps no playback state of its own, so copies of it see the
 * same clip, position and volume. Scheduled times in seconds become sample positions before the
 * lock is taken.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "platform/audio/AudioEngine.h"

namespace Platform {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip)
{
    if (!m_Engine) return;
    // The old clip may be released here, on the caller's thread, never in the
    // device callback.
    std::shared_ptr<const AudioClip> previous;
    // Declared after `previous`, so it is destroyed first: the lock is already free when the last
    // reference to the old clip may go.
    std::lock_guard guard(m_Engine->m_Lock);
    previous = m_Engine->m_Mixer.Clip(m_Index);
    m_Engine->m_Mixer.SetClip(m_Index, std::move(clip));
}

std::shared_ptr<const AudioClip> AudioSource::Clip() const
{
    if (!m_Engine) return nullptr;
    std::lock_guard guard(m_Engine->m_Lock);
    return m_Engine->m_Mixer.Clip(m_Index);
}

void AudioSource::SetTimeSamples(std::int64_t frame)
{
    if (!m_Engine) return;
    std::lock_guard guard(m_Engine->m_Lock);
    m_Engine->m_Mixer.SetPosition(m_Index, frame);
}

std::int64_t AudioSource::TimeSamples() const
{
    if (!m_Engine) return 0;
    std::lock_guard guard(m_Engine->m_Lock);
    return m_Engine->m_Mixer.Position(m_Index);
}

double AudioSource::Time() const
{
    if (!m_Engine) return 0.0;
    std::lock_guard guard(m_Engine->m_Lock);
    // Clip and position are read under one lock, so a position is not divided by the rate of a
    // clip set in between.
    const auto& clip = m_Engine->m_Mixer.Clip(m_Index);
    // Guards the division below; for example, frame 24000 of a 48000 Hz clip gives 0.5 seconds.
    if (!clip || clip->Frequency() <= 0) return 0.0;
    return static_cast<double>(m_Engine->m_Mixer.Position(m_Index)) / clip->Frequency();
}

void AudioSource::Play()
{
    if (!m_Engine) return;
    std::lock_guard guard(m_Engine->m_Lock);
    m_Engine->m_Mixer.PlayAt(m_Index, m_Engine->m_Mixer.Clock());
}

void AudioSource::PlayScheduled(double dspTime)
{
    if (!m_Engine) return;
    const std::int64_t at = m_Engine->ToSamples(dspTime);
    std::lock_guard guard(m_Engine->m_Lock);
    m_Engine->m_Mixer.PlayAt(m_Index, at);
}

// Must follow the start it belongs to, since a later PlayScheduled clears the end set here.
void AudioSource::SetScheduledEndTime(double dspTime)
{
    if (!m_Engine) return;
    const std::int64_t at = m_Engine->ToSamples(dspTime);
    std::lock_guard guard(m_Engine->m_Lock);
    m_Engine->m_Mixer.SetEndAt(m_Index, at);
}

void AudioSource::PlayScheduled(double startDspTime, double endDspTime)
{
    if (!m_Engine) return;
    const std::int64_t start = m_Engine->ToSamples(startDspTime);
    const std::int64_t end = m_Engine->ToSamples(endDspTime);
    std::lock_guard guard(m_Engine->m_Lock);
    // The start goes first because it clears any scheduled end; in the other order the new end
    // would be lost.
    m_Engine->m_Mixer.PlayAt(m_Index, start);
    m_Engine->m_Mixer.SetEndAt(m_Index, end);
}

bool AudioSource::CancelIfPending()
{
    if (!m_Engine) return false;
    std::lock_guard guard(m_Engine->m_Lock);
    return m_Engine->m_Mixer.CancelPending(m_Index);
}

void AudioSource::Stop()
{
    if (!m_Engine) return;
    std::lock_guard guard(m_Engine->m_Lock);
    m_Engine->m_Mixer.Stop(m_Index);
}

bool AudioSource::IsPlaying() const
{
    if (!m_Engine) return false;
    std::lock_guard guard(m_Engine->m_Lock);
    return m_Engine->m_Mixer.IsPlaying(m_Index);
}

void AudioSource::SetVolume(float volume)
{
    if (!m_Engine) return;
    std::lock_guard guard(m_Engine->m_Lock);
    // The comparison is false for NaN as well, so NaN becomes 0 like a negative volume; 1.5
    // becomes 1.
    m_Engine->m_Mixer.SetVolume(m_Index, volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f);
}

float AudioSource::Volume() const
{
    if (!m_Engine) return 0.0f;
    std::lock_guard guard(m_Engine->m_Lock);
    return m_Engine->m_Mixer.Volume(m_Index);
}

bool AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float scale)
{
    if (!m_Engine) return false;
    std::lock_guard guard(m_Engine->m_Lock);
    return m_Engine->m_Mixer.PlayOneShot(m_Index, std::move(clip), scale);
}

} // namespace Platform
