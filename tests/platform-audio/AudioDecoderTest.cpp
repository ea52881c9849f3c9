/*
 * Encodes synthetic tones in memory with libsndfile formats and feeds the bytes to
 * DecodeAudioClip. Good input must come back as an interleaved stereo clip at the requested rate,
 * compared sample by sample or by its error against an ideal sine. Damaged input must give a false
 * result with an error text, or, for a cut stream, a shorter clip.
 */
#include <gtest/gtest.h>

#include <sndfile.h>

#include <cmath>

#include "platform-audio/SyntheticClips.h"
#include "platform/audio/AudioDecoder.h"

namespace {

using AudioTest::Encode;
using Platform::DecodeAudioClip;

// Measures the left channel over frames from up to, but not including, to; the range must not be
// empty.
double RmsErrorAgainstSine(const Platform::AudioClip& clip, double hz, float amplitude, std::size_t from,
                           std::size_t to)
{
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        const double ideal = amplitude * std::sin(2.0 * M_PI * hz * static_cast<double>(i) / clip.Frequency());
        const double diff = clip.Data()[2 * i] - ideal;
        sum += diff * diff;
    }
    return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(AudioDecoder, DecodesOggVorbisAndResamplesToTheDeviceRate)
{
    const auto bytes = Encode(AudioTest::Sine(88200, 44100, 440.0, 0.5f), 2, 44100, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    ASSERT_FALSE(bytes.empty());
    const auto result = DecodeAudioClip(bytes, "music/a", 48000);
    ASSERT_TRUE(result) << result.Error;
    const auto& clip = *result.Clip;
    EXPECT_EQ(clip.Frequency(), 48000);
    EXPECT_NEAR(clip.Length(), 2.0, 0.01);
    EXPECT_EQ(clip.Name(), "music/a");
    // Lossy, but the tone must keep its pitch, level and phase.
    EXPECT_LT(RmsErrorAgainstSine(clip, 440.0, 0.5f, 4800, 91200), 0.02);
}

TEST(AudioDecoder, MonoWavIsSpreadToBothChannelsWithoutResampling)
{
    const auto samples = AudioTest::Sine(4800, 48000, 1000.0, 0.25f, 1);
    const auto bytes = Encode(samples, 1, 48000, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const auto result = DecodeAudioClip(bytes, "click", 48000);
    ASSERT_TRUE(result) << result.Error;
    ASSERT_EQ(result.Clip->Samples(), 4800u);
    for (std::size_t i = 0; i < 4800; ++i) {
        // The tolerance is one step of 16-bit audio, the loss from storing the samples as PCM.
        ASSERT_NEAR(result.Clip->Data()[2 * i], samples[i], 1.0 / 32768 + 1e-6) << i;
        ASSERT_EQ(result.Clip->Data()[2 * i], result.Clip->Data()[2 * i + 1]) << i;
    }
}

TEST(AudioDecoder, BrokenDataGivesAnErrorNamingTheAsset)
{
    const auto wav = Encode(AudioTest::Sine(4800, 48000, 1000.0, 0.25f, 1), 1, 48000, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    std::vector<std::byte> garbage(1000, std::byte{0x5A});
    // A plain PCM WAV header takes 44 bytes, so this input announces audio but carries no samples.
    std::vector<std::byte> headerOnly(wav.begin(), wav.begin() + 44);
    const std::vector<std::vector<std::byte>> inputs{{}, garbage, headerOnly};
    for (const auto& input : inputs) {
        const auto result = DecodeAudioClip(input, "bad/track", 48000);
        EXPECT_FALSE(result);
        EXPECT_NE(result.Error.find("bad/track"), std::string::npos) << result.Error;
    }
}

TEST(AudioDecoder, TruncatedOggDecodesWhatIsThereOrFails)
{
    const auto bytes = Encode(AudioTest::Sine(44100, 44100, 440.0, 0.5f), 2, 44100, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    // Half the bytes of a one second tone may decode in part or not at all. Both are accepted, but
    // a clip must be shorter than a second and a failure must carry a message.
    const std::vector<std::byte> half(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    const auto result = DecodeAudioClip(half, "cut", 48000);
    if (result)
        EXPECT_LT(result.Clip->Length(), 1.0);
    else
        EXPECT_FALSE(result.Error.empty());
}

} // namespace
