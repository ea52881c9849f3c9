#pragma once

// Clips built in the test so rendered output can be compared sample by
// sample: a ramp gives every frame a distinct value, so any gap, overlap or
// wrong start position shows up as a mismatch at a known frame.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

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
        for (int c = 0; c < channels; ++c) data[i * channels + c] = v;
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
        for (std::size_t i = 0; i < n; ++i) left.push_back(buffer[2 * i]);
    }
    return left;
}

// The left channel of frames [from, to) of a clip.
inline std::vector<float> ClipLeft(const Platform::AudioClip& clip, std::int64_t from, std::int64_t to)
{
    std::vector<float> left;
    for (std::int64_t i = from; i < to; ++i) left.push_back(clip.Data()[2 * i]);
    return left;
}

// Writes `samples` with libsndfile in the given format and returns the file's bytes.
inline std::vector<std::byte> Encode(const std::vector<float>& samples, int channels, int rate, int format)
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test->name();
    std::replace(name.begin(), name.end(), '/', '_'); // parameterised tests
    const auto path =
        std::filesystem::temp_directory_path() / ("ossel_audio_" + std::to_string(::getpid()) + "_" + name + ".snd");
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    if (file == nullptr) return {};
    // libvorbis stages each write on the stack: feed it in small blocks.
    const auto frames = static_cast<sf_count_t>(samples.size() / channels);
    for (sf_count_t at = 0; at < frames; at += 4096)
        sf_writef_float(file, samples.data() + at * channels, std::min<sf_count_t>(4096, frames - at));
    sf_close(file);
    std::ifstream in(path, std::ios::binary);
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    std::vector<std::byte> bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

} // namespace AudioTest
