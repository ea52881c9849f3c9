#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace Platform {

class AudioEngine;

// A handle to one playing voice of an AudioEngine: a clip, a play position
// in frames, a volume, and a start and end that can be scheduled on the audio
// clock in seconds (converted to the nearest frame, so a start scheduled at
// the same time value as another source's end joins it exactly). A default-
// constructed handle is invalid and every call on it does nothing. Handles are
// cheap to copy; they refer to the engine, which must outlive them.
class AudioSource {
public:
    AudioSource() = default;

    bool Valid() const { return m_Engine != nullptr; }

    // Puts a clip on the source, stopping it and rewinding to frame 0.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    std::shared_ptr<const AudioClip> Clip() const;
    // Play position in frames of the clip (clamped to the clip).
    void SetTimeSamples(std::int64_t frame);
    std::int64_t TimeSamples() const;
    // Play position in seconds of the clip.
    double Time() const;

    // Starts now (at the next mixed frame).
    void Play();
    // Starts when the audio clock reaches `dspTime` seconds; a time already
    // passed starts at once. Clears any scheduled end.
    void PlayScheduled(double dspTime);
    // Ends when the audio clock reaches `dspTime` seconds.
    void SetScheduledEndTime(double dspTime);
    // PlayScheduled(start) and SetScheduledEndTime(end) in one step, so the
    // device never mixes the source with its start but without its end.
    void PlayScheduled(double startDspTime, double endDspTime);
    // Stops the source if it is scheduled but not yet sounding; returns
    // whether it did. Checked and done in one step with the device.
    bool CancelIfPending();
    // Stops at once, together with this source's one-shots.
    void Stop();
    // Playing or scheduled to play, and not yet at its end.
    bool IsPlaying() const;

    // Gain 0..1 (values outside are clamped).
    void SetVolume(float volume);
    float Volume() const;

    // Plays `clip` once at this source's volume times `scale`, overlapping
    // other sounds. Returns false when the clip is empty or all voices are busy.
    bool PlayOneShot(std::shared_ptr<const AudioClip> clip, float scale = 1.0f);

    friend bool operator==(const AudioSource& a, const AudioSource& b)
    {
        return a.m_Engine == b.m_Engine && a.m_Index == b.m_Index;
    }

private:
    friend class AudioEngine;
    AudioSource(AudioEngine* engine, int index) : m_Engine(engine), m_Index(index) {}

    AudioEngine* m_Engine = nullptr;
    int m_Index = -1;
};

} // namespace Platform
