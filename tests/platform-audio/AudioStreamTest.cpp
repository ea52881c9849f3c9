/*
 * Checks that a clip streamed from its encoded bytes gives the same samples as the same bytes
 * decoded in one go. Both StreamAudioClip and DecodeAudioClip get one shared byte string and the
 * same target rate, so the decoded clip serves as the reference. The parameterised suite compares
 * direct AudioStream reads over several encodings, and the loop test compares what an engine
 * renders from two alternating sources. The remaining tests cover refusals: a streamed clip played
 * as a one-shot, and input that cannot be decoded.
 */
#include <gtest/gtest.h>

#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform-audio/SyntheticClips.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/audio/AudioStream.h"

namespace {

using Platform::AudioStream;

constexpr int kRate = 48000;

// Copies the encoder's output into the shared, immutable string that StreamAudioClip takes.
// Passing the size keeps zero bytes inside the file from ending the string early.
std::shared_ptr<const std::string> AsBytes(const std::vector<std::byte>& bytes)
{
    return std::make_shared<const std::string>(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A file that cannot be opened records a failure here without stopping the test and yields an
// empty string, which the caller's own check on the bytes then stops at.
std::shared_ptr<const std::string> ShippedTrack(const std::string& name)
{
    std::ifstream in(std::filesystem::path(OSSEL_SOURCE_DIR) / "content/bundles/audio" / (name + ".ogg"),
                     std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct StreamCase {
    const char* Name;
    // Called in the test body, not while the suite is being instantiated: Encode names its
    // temporary file after the running test, and gtest has no current test during static
    // initialisation.
    std::function<std::shared_ptr<const std::string>()> File;
};

class StreamedClip : public ::testing::TestWithParam<StreamCase> {};

// A streamed clip must give exactly the frames of the decoded clip, read on
// in blocks of every size and after seeks backwards, forwards and across the
// end: the music's loop joins and cue positions rest on it.
TEST_P(StreamedClip, ReadsTheFramesOfTheDecodedClipWhereverItIsRead)
{
    const auto bytes = GetParam().File();
    ASSERT_TRUE(bytes && !bytes->empty());
    // The span only borrows the string's memory, so bytes has to stay alive until the decode is
    // done.
    const std::span<const std::byte> data(reinterpret_cast<const std::byte*>(bytes->data()), bytes->size());
    const auto decoded = Platform::DecodeAudioClip(data, "whole", kRate);
    const auto streamed = Platform::StreamAudioClip(bytes, "streamed", kRate);
    ASSERT_TRUE(decoded) << decoded.Error;
    ASSERT_TRUE(streamed) << streamed.Error;
    ASSERT_EQ(streamed.Clip->Samples(), decoded.Clip->Samples());
    EXPECT_EQ(streamed.Clip->Frequency(), kRate);
    // A streamed clip exposes no block of samples, so its frames are reached through an
    // AudioStream instead.
    EXPECT_EQ(streamed.Clip->Data(), nullptr);

    const auto length = static_cast<std::int64_t>(decoded.Clip->Samples());
    const float* whole = decoded.Clip->Data();
    AudioStream stream(streamed.Clip);
    // Counts are in frames and the buffer is in samples, hence the factor of two. The mono file is
    // read as two channels as well.
    std::vector<float> block(AudioStream::kMaxRead * 2);
    // Compares one read with the decoded samples, without tolerance. The index i runs over
    // interleaved samples, so i = 5 is the right channel of frame at + 2. Frames from length
    // onwards must be silence. The first mismatch ends the check, and the caller's message adds
    // which read it was.
    const auto check = [&](std::int64_t at, std::size_t count) {
        stream.Read(at, count, block.data());
        for (std::size_t i = 0; i < count * 2; ++i) {
            const auto frame = at + static_cast<std::int64_t>(i / 2);
            const float want = frame < length ? whole[frame * 2 + static_cast<std::int64_t>(i % 2)] : 0.0f;
            if (block[i] != want)
                return ::testing::AssertionFailure()
                       << "frame " << frame << " of a read at " << at << " is " << block[i] << ", not " << want;
        }
        return ::testing::AssertionSuccess();
    };

    // The fixed seed gives the same block sizes and seek targets in each run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    std::int64_t at = 0;
    // Each read begins where the last one ended, so whatever the stream carries from block to
    // block has to line up. Block sizes range from 1 to kMaxRead frames.
    for (int i = 0; i < 40; ++i) {
        const std::size_t count = 1 + random() % AudioStream::kMaxRead;
        ASSERT_TRUE(check(at, count)) << "reading on, block " << i;
        at += static_cast<std::int64_t>(count);
    }
    for (int i = 0; i < 60; ++i) {
        const auto seek = static_cast<std::int64_t>(random() % static_cast<std::uint32_t>(length));
        ASSERT_TRUE(check(seek, 1 + random() % AudioStream::kMaxRead)) << "seek " << i;
        // This read starts 700 frames after the seek whatever the length of the first one, so it
        // need not begin where that one stopped: after a first read of 100 frames it leaps over
        // 600. Close to the end it may run past the last frame.
        ASSERT_TRUE(check(seek + 700, 600)) << "reading on after seek " << i;
    }
    // One read holds the last 300 frames of the clip followed by 300 frames of silence.
    ASSERT_TRUE(check(length - 300, 600)) << "across the end";
    ASSERT_TRUE(check(0, AudioStream::kMaxRead)) << "back to the start";
}

INSTANTIATE_TEST_SUITE_P(
    Files, StreamedClip,
    ::testing::Values(StreamCase{"OggResampled",
                                 [] {
                                     // Three seconds at 44100 Hz read at 48000 Hz, so after a seek
                                     // both the Vorbis decoding and the rate conversion have to
                                     // pick up at the right place.
                                     return AsBytes(AudioTest::Encode(AudioTest::Sine(3 * 44100, 44100, 440.0, 0.5f), 2,
                                                                      44100, SF_FORMAT_OGG | SF_FORMAT_VORBIS));
                                 }},
                      StreamCase{"MonoWavAtTheDeviceRate",
                                 [] {
                                     // No rate change is needed here, which leaves the spreading
                                     // of one channel over two to be checked.
                                     return AsBytes(AudioTest::Encode(AudioTest::Sine(kRate, kRate, 1000.0, 0.25f, 1),
                                                                      1, kRate, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
                                 }},
                      StreamCase{"WavOfAnOddRate",
                                 [] {
                                     // 44101 and 48000 have no common factor, so the position
                                     // between input frames repeats only after 48000 output
                                     // frames.
                                     return AsBytes(AudioTest::Encode(AudioTest::Sine(2 * 44101, 44101, 440.0, 0.5f), 2,
                                                                      44101, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
                                 }},
                      StreamCase{"ShippedTrack", [] { return ShippedTrack("night"); }}),
    [](const auto& param) { return std::string(param.param.Name); });

// Two sources taking turns on the same clip, each pass scheduled on the idle
// source while the other plays, as the music's loop does: the streamed clip
// joins exactly where the decoded one does.
TEST(StreamedClip, LoopPassesOnTwoSourcesJoinSampleForSample)
{
    const auto bytes = AsBytes(
        AudioTest::Encode(AudioTest::Sine(2 * 44100, 44100, 330.0, 0.5f), 2, 44100, SF_FORMAT_OGG | SF_FORMAT_VORBIS));
    const auto streamed = Platform::StreamAudioClip(bytes, "loop", kRate);
    const std::span<const std::byte> data(reinterpret_cast<const std::byte*>(bytes->data()), bytes->size());
    const auto decoded = Platform::DecodeAudioClip(data, "loop", kRate);
    ASSERT_TRUE(streamed && decoded);

    // Runs the same schedule on a new engine for each clip, so the clip is the only difference
    // between the two renderings.
    const auto render = [](const std::shared_ptr<const Platform::AudioClip>& clip) {
        Platform::AudioEngine engine(kRate);
        Platform::AudioSource sources[2] = {engine.CreateSource(), engine.CreateSource()};
        constexpr double kLoopStart = 0.25;
        constexpr double kPass = 0.5;
        std::vector<float> out;
        for (int k = 0; k < 5; ++k) {
            // The source for pass k is set up while the other one is still playing: pass 1 is
            // scheduled after 0.5 s have been rendered, when pass 0 has 0.01 s left before its end
            // at 0.51 s.
            Platform::AudioSource& source = sources[k % 2];
            source.SetClip(clip);
            source.SetTimeSamples(static_cast<std::int64_t>(kLoopStart * kRate));
            // The end of pass k is the start of pass k + 1. The extra 0.01 s puts each start 480
            // frames ahead of what has been rendered so far.
            source.PlayScheduled(k * kPass + 0.01, (k + 1) * kPass + 0.01);
            // With blocks of 441 frames the join falls 480 - 441 = 39 frames into the second block
            // of each call, so the switch has to happen inside a block and not at its edge.
            const auto part = AudioTest::RenderLeft(engine, static_cast<std::size_t>(kPass * kRate), 441);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    };
    const auto fromStream = render(streamed.Clip);
    const auto fromWhole = render(decoded.Clip);
    ASSERT_EQ(fromStream.size(), fromWhole.size());
    EXPECT_TRUE(fromStream == fromWhole);
    const auto loopStart = static_cast<std::size_t>(0.25 * kRate);
    for (std::size_t pass = 0; pass < 4; ++pass) {
        // The passes checked start at output frames 480, 24480, 48480 and 72480, and each must
        // open with clip frame 12000. Taking the expected value from the decoded data also catches
        // a shift that both renderings share.
        const std::size_t join = static_cast<std::size_t>(0.01 * kRate) + pass * kRate / 2;
        EXPECT_EQ(fromStream[join], decoded.Clip->Data()[2 * loopStart]) << "pass " << pass;
    }
}

// A streamed clip plays through sources, not as a one-shot effect.
TEST(StreamedClip, IsRefusedAsAOneShot)
{
    const auto bytes = AsBytes(
        AudioTest::Encode(AudioTest::Sine(4410, 44100, 330.0, 0.5f), 2, 44100, SF_FORMAT_OGG | SF_FORMAT_VORBIS));
    const auto streamed = Platform::StreamAudioClip(bytes, "music", kRate);
    // The clip has to be good in itself, or the refusal below could be put down to a bad file.
    ASSERT_TRUE(streamed) << streamed.Error;
    Platform::AudioEngine engine(kRate);
    Platform::AudioSource source = engine.CreateSource();
    EXPECT_FALSE(source.PlayOneShot(streamed.Clip));
}

TEST(StreamedClip, DamagedFilesAreRefusedWhenTheClipIsMade)
{
    const auto ogg =
        AudioTest::Encode(AudioTest::Sine(44100, 44100, 440.0, 0.5f), 2, 44100, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    // No string, an empty file, a thousand bytes of one letter, and an Ogg file cut after 60
    // bytes, before the Vorbis setup header has been reached.
    const std::vector<std::shared_ptr<const std::string>> inputs{
        nullptr, std::make_shared<const std::string>(), std::make_shared<const std::string>(1000, 'Z'),
        AsBytes(std::vector<std::byte>(ogg.begin(), ogg.begin() + 60))};
    for (const auto& input : inputs) {
        const auto result = Platform::StreamAudioClip(input, "bad/track", kRate);
        EXPECT_FALSE(result);
        // The error must carry the name given by the caller, which tells which track failed.
        EXPECT_NE(result.Error.find("bad/track"), std::string::npos) << result.Error;
    }
}

} // namespace
