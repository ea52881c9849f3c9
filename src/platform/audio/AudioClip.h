#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Platform {

// A decoded piece of sound ready for the mixer: interleaved stereo float
// frames at one sample rate (the device rate once the decoder has resampled
// it). Clips are immutable after creation and shared between the sources that
// play them, so a clip can sit on several sources at once.
class AudioClip {
public:
    static constexpr int kChannels = 2;

    // Takes interleaved stereo samples (left, right, left, ...); an odd
    // trailing sample is dropped.
    AudioClip(std::string name, int sampleRate, std::vector<float> interleaved);

    // The asset name the clip was decoded from (for logs).
    const std::string& Name() const { return m_Name; }
    // Frames per second of the stored samples.
    int Frequency() const { return m_SampleRate; }
    // Number of stereo frames.
    std::size_t Samples() const { return m_Data.size() / kChannels; }
    // Length in seconds.
    double Length() const;
    // Interleaved stereo samples, Samples() * 2 floats.
    const float* Data() const { return m_Data.data(); }

private:
    std::string m_Name;
    int m_SampleRate;
    std::vector<float> m_Data;
};

} // namespace Platform
