#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class Resampler;

// A piece of sound ready for the mixer: stereo frames at one sample rate (the
// device rate). A decoded clip holds its interleaved float frames; a streamed
// clip holds only its compressed file, which each source playing it decodes
// as it goes (AudioStream), so a minute of music costs its file size rather
// than 23 MB. Clips are immutable after creation and shared between the
// sources that play them, so a clip can sit on several sources at once.
class AudioClip {
public:
    static constexpr int kChannels = 2;

    // What a streamed clip keeps of its file.
    struct Encoding {
        std::shared_ptr<const std::string> Bytes;
        int SourceRate = 0;
        int SourceChannels = 0;
        std::int64_t SourceFrames = 0;
        // Source frames that a seek lands on exactly, ascending from 0 (see
        // StreamAudioClip); a seek elsewhere goes to the one before and
        // decodes on from there.
        std::vector<std::int64_t> SeekPoints;
        // From SourceRate to the clip's rate; null when they are equal.
        std::shared_ptr<const Resampler> Converter;
    };

    // A decoded clip. Takes interleaved stereo samples (left, right, left,
    // ...); an odd trailing sample is dropped.
    AudioClip(std::string name, int sampleRate, std::vector<float> interleaved);
    // A streamed clip of `frames` frames at `sampleRate`.
    AudioClip(std::string name, int sampleRate, Encoding encoding, std::size_t frames);

    // The asset name the clip was decoded from (for logs).
    const std::string& Name() const { return m_Name; }
    // Frames per second of the stored samples.
    int Frequency() const { return m_SampleRate; }
    // Number of stereo frames.
    std::size_t Samples() const { return m_Frames; }
    // Length in seconds.
    double Length() const;
    // Interleaved stereo samples, Samples() * 2 floats; null for a streamed clip.
    const float* Data() const { return m_Encoding ? nullptr : m_Data.data(); }
    // The file a streamed clip reads from; null for a decoded clip.
    const Encoding* Streamed() const { return m_Encoding.get(); }

private:
    std::string m_Name;
    int m_SampleRate;
    std::size_t m_Frames;
    std::vector<float> m_Data;
    std::unique_ptr<const Encoding> m_Encoding;
};

} // namespace Platform
