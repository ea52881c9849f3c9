#pragma once

// Clips built in the test so rendered output can be compared sample by
// sample: a ramp gives every frame a distinct value, so any gap, overlap or
// wrong start position shows up as a mismatch at a known frame.

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEngine.h"

namespace AudioTest {

// Frame i holds (i + 1) / scale on the left and its negation on the right.
inline std::shared_ptr<const Platform::AudioClip> RampClip(std::size_t frames, int rate, float scale = 1 << 20,
                                                          float offset = 0.0f)
{
    std::vector<float> data(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        data[2 * i] = offset + static_cast<float>(i + 1) / scale;
        data[2 * i + 1] = -(offset + static_cast<float>(i + 1) / scale);
    }
    return std::make_shared<Platform::AudioClip>("ramp", rate, std::move(data));
}

inline std::vector<float> Sine(std::size_t frames, int rate, double hz, float amplitude, int channels = 2)
{
    std::vector<float> data(frames * channels);
    for (std::size_t i = 0; i < frames; ++i) {
        const float v = amplitude * static_cast<float>(std::sin(2.0 * M_PI * hz * static_cast<double>(i) / rate));
        for (int c = 0; c < channels; ++c)
            data[i * channels + c] = v;
    }
    return data;
}

inline std::shared_ptr<const Platform::AudioClip> ConstantClip(std::size_t frames, int rate, float value)
{
    return std::make_shared<Platform::AudioClip>("constant", rate, std::vector<float>(frames * 2, value));
}

// Renders `frames` frames in blocks of `block` and returns the left channel.
inline std::vector<float> RenderLeft(Platform::AudioEngine& engine, std::size_t frames, std::size_t block = 480)
{
    std::vector<float> left;
    left.reserve(frames);
    std::vector<float> buffer(block * 2);
    while (left.size() < frames) {
        const std::size_t n = std::min(block, frames - left.size());
        engine.Render(buffer.data(), n);
        for (std::size_t i = 0; i < n; ++i)
            left.push_back(buffer[2 * i]);
    }
    return left;
}

// The left channel of frames [from, to) of a clip.
inline std::vector<float> ClipLeft(const Platform::AudioClip& clip, std::int64_t from, std::int64_t to)
{
    std::vector<float> left;
    for (std::int64_t i = from; i < to; ++i)
        left.push_back(clip.Data()[2 * i]);
    return left;
}

} // namespace AudioTest
