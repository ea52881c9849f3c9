/*
 * Compares resampled audio with signals whose right answer can be computed directly: sines
 * generated again at the target rate, a constant, and a plain copy when the rates are equal.
 * Stereo data is interleaved, so frame j has its left sample at 2 * j. Filtered output is judged
 * away from both ends of the clip, while the plain copy is compared in full.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform-audio/SyntheticClips.h"
#include "platform/audio/Resampler.h"

namespace {

using Platform::Resampler;

struct SineCase {
    int from;
    int to;
    // The tone has to stay below half of the lower rate, or the output could not hold it: 12345 Hz
    // fits under the 16000 Hz limit of a 32000 Hz input.
    double hz;
};

// gtest finds this overload by its argument type and uses it to describe a failing case.
void PrintTo(const SineCase& c, std::ostream* os)
{
    *os << c.from << " Hz to " << c.to << " Hz, tone " << c.hz << " Hz";
}

class ResamplerSine : public ::testing::TestWithParam<SineCase> {};

// A sine resampled to another rate must match the ideal sine sampled at the
// new rate: same frequency, same amplitude, same phase.
TEST_P(ResamplerSine, KeepsFrequencyAndAmplitude)
{
    const SineCase c = GetParam();
    const std::size_t frames = static_cast<std::size_t>(c.from) / 2;
    const auto input = AudioTest::Sine(frames, c.from, c.hz, 0.5f);
    const Resampler resampler(c.from, c.to, 2);
    const auto output = resampler.Process(input.data(), frames);
    const std::size_t outFrames = resampler.OutputFrames(frames);
    ASSERT_EQ(output.size(), outFrames * 2);
    // The length may be off by up to one frame of rounding: 22050 frames going from 44100 to 48000
    // Hz make 24000.
    EXPECT_NEAR(static_cast<double>(outFrames), static_cast<double>(frames) * c.to / c.from, 1.0);

    // Both sines start at phase zero, so a delay left in by the filter would show up as an error
    // too.
    const auto expected = AudioTest::Sine(outFrames, c.to, c.hz, 0.5f);
    double maxError = 0.0;
    double peak = 0.0;
    // The edges are filtered against the silence outside the clip.
    for (std::size_t j = 200; j + 200 < outFrames; ++j) {
        maxError = std::max(maxError, static_cast<double>(std::abs(output[2 * j] - expected[2 * j])));
        // Both input channels hold the same sine, so a difference here means the channels were
        // mixed up or filtered differently.
        EXPECT_FLOAT_EQ(output[2 * j], output[2 * j + 1]);
        peak = std::max(peak, static_cast<double>(std::abs(output[2 * j])));
    }
    EXPECT_LT(maxError, 2e-3);
    EXPECT_NEAR(peak, 0.5, 5e-3);
}

INSTANTIATE_TEST_SUITE_P(Rates, ResamplerSine,
                         ::testing::Values(SineCase{44100, 48000, 1000.0}, SineCase{44100, 48000, 15000.0},
                                           SineCase{48000, 44100, 440.0}, SineCase{22050, 48000, 3000.0},
                                           SineCase{96000, 48000, 5000.0}, SineCase{32000, 48000, 12345.0},
                                           // Odd rates: more phases than the filter tabulates.
                                           SineCase{44101, 48000, 15000.0}, SineCase{47999, 44100, 1000.0},
                                           SineCase{767999, 48000, 7000.0}),
                         [](const auto& param) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so the tone is cut to a whole number, as in 44100To48000At1000Hz.
                             return std::to_string(param.param.from) + "To" + std::to_string(param.param.to) + "At" +
                                    std::to_string(static_cast<int>(param.param.hz)) + "Hz";
                         });

TEST(Resampler, EqualRatesCopyExactly)
{
    const auto input = AudioTest::Sine(1000, 48000, 777.0, 0.8f);
    const Resampler resampler(48000, 48000, 2);
    EXPECT_EQ(resampler.Process(input.data(), 1000), input);
}

// Content above the new Nyquist frequency must be filtered out, not folded
// back as an audible alias.
TEST(Resampler, DownsamplingRemovesContentAboveNyquist)
{
    const std::size_t frames = 48000;
    // The tone fits under the input's limit of 48000 Hz but not under the output's 24000 Hz.
    // Unfiltered, it would fold back to 48000 - 30000 = 18000 Hz.
    const auto input = AudioTest::Sine(frames, 96000, 30000.0, 0.5f);
    const Resampler resampler(96000, 48000, 2);
    const auto output = resampler.Process(input.data(), frames);
    double energy = 0.0;
    const std::size_t outFrames = output.size() / 2;
    for (std::size_t j = 200; j + 200 < outFrames; ++j) energy += static_cast<double>(output[2 * j]) * output[2 * j];
    // The divisor matches the frames summed, with 200 left out at each end. The input's RMS is
    // about 0.354, so the tone has to drop by a factor of more than 350.
    EXPECT_LT(std::sqrt(energy / static_cast<double>(outFrames - 400)), 1e-3);
}

TEST(Resampler, MonoAndEmptyInput)
{
    const Resampler mono(44100, 48000, 1);
    // With zero frames a null pointer is valid input.
    EXPECT_TRUE(mono.Process(nullptr, 0).empty());
    const std::vector<float> ones(4410, 1.0f);
    const auto out = mono.Process(ones.data(), ones.size());
    ASSERT_EQ(out.size(), 4800u);
    // A constant must keep its level wherever an output frame falls between input frames, so the
    // filter weights have to add up to one. The 4410 input frames make 4410 * 48000 / 44100 =
    // 4800.
    for (std::size_t j = 100; j + 100 < out.size(); ++j) ASSERT_NEAR(out[j], 1.0f, 1e-4) << j;
}

} // namespace
