/*
 * Checks the audio engine by rendering it by hand: sources are set up, RenderLeft pulls a number
 * of frames, and the left channel is compared with the stretch of clip that should sound. The
 * audio clock counts rendered frames, so scheduled times turn into exact frame numbers. The last
 * two tests let something else drive the clock, first SDL's dummy device on its own thread and
 * then Pump with frame times.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform-audio/SyntheticClips.h"
#include "platform/audio/AudioEngine.h"

namespace {

using Platform::AudioEngine;
using Platform::AudioSource;

// At this rate 0.01 s is 480 frames, which most of the numbers below build on.
constexpr int kRate = 48000;

// The parameter is the block size in frames that the engine is rendered with.
class ScheduledJoin : public ::testing::TestWithParam<std::size_t> {};

// Two sources scheduled end to end on the audio clock must produce exactly
// the concatenation of their stretches, whatever the block size.
TEST_P(ScheduledJoin, EndToEndSourcesLeaveNoGapAndNoOverlap)
{
    AudioEngine engine(kRate);
    const auto clip = AudioTest::RampClip(10000, kRate);
    AudioSource a = engine.CreateSource();
    AudioSource b = engine.CreateSource();
    a.SetClip(clip);
    b.SetClip(clip);
    a.SetTimeSamples(100);
    a.PlayScheduled(0.01);         // frame 480
    a.SetScheduledEndTime(0.0625); // frame 3000
    b.SetTimeSamples(2000);
    b.PlayScheduled(0.0625);
    b.SetScheduledEndTime(0.125); // frame 6000

    const auto out = AudioTest::RenderLeft(engine, 7000, GetParam());
    std::vector<float> expected(480, 0.0f);
    // The first source sounds from frame 480 to 3000, which is 2520 frames starting at clip
    // position 100, so it rests at 2620. The second fills frames 3000 to 6000, and silence follows
    // up to 7000.
    const auto first = AudioTest::ClipLeft(*clip, 100, 100 + 2520);
    const auto second = AudioTest::ClipLeft(*clip, 2000, 2000 + 3000);
    expected.insert(expected.end(), first.begin(), first.end());
    expected.insert(expected.end(), second.begin(), second.end());
    expected.resize(7000, 0.0f);
    // The comparison is exact, so a hand-over that is off by a single frame fails.
    EXPECT_EQ(out, expected);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_FALSE(b.IsPlaying());
    EXPECT_EQ(a.TimeSamples(), 2620);
    EXPECT_EQ(engine.DspSamples(), 7000);
    EXPECT_DOUBLE_EQ(engine.DspTime(), 7000.0 / kRate);
}

// Size 1 puts every event on a block edge, 333 puts the start at 480 inside a block, 480 lines up
// with it, and 4096 holds both the start and the hand-over in one block.
INSTANTIATE_TEST_SUITE_P(BlockSizes, ScheduledJoin, ::testing::Values(1u, 333u, 480u, 4096u),
                         [](const auto& param) { return "Block" + std::to_string(param.param); });

TEST(AudioEngine, OnlyAPassNotYetSoundingCanBeCancelled)
{
    AudioEngine engine(kRate);
    const auto clip = AudioTest::RampClip(4800, kRate);
    AudioSource s = engine.CreateSource();
    s.SetClip(clip);
    s.PlayScheduled(0.01, 0.02); // frames 480 to 960
    // Stops 80 frames before the start, while the pass is still pending.
    AudioTest::RenderLeft(engine, 400);
    EXPECT_TRUE(s.CancelIfPending());
    EXPECT_FALSE(s.IsPlaying());
    // These frames run from 400 to 1400 and cover the whole cancelled stretch, so any sound left
    // over would show.
    EXPECT_EQ(AudioTest::RenderLeft(engine, 1000), std::vector<float>(1000, 0.0f));

    s.SetTimeSamples(0);
    s.PlayScheduled(engine.DspTime(), engine.DspTime() + 0.01);
    const auto out = AudioTest::RenderLeft(engine, 600);
    EXPECT_FALSE(s.CancelIfPending()); // it has sounded (and ended at its end)
    EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 480), AudioTest::ClipLeft(*clip, 0, 480));
    EXPECT_EQ(out[480], 0.0f);
}

TEST(AudioEngine, SourcePlaysToTheClipEndAndReportsItsPosition)
{
    AudioEngine engine(kRate);
    const auto clip = AudioTest::RampClip(1000, kRate);
    AudioSource s = engine.CreateSource();
    s.SetClip(clip);
    s.SetTimeSamples(5000); // past the end: clamped
    EXPECT_EQ(s.TimeSamples(), 1000);
    s.SetTimeSamples(400);
    EXPECT_DOUBLE_EQ(s.Time(), 400.0 / kRate);
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    // From position 400 of 1000 there are 600 frames left; frame 600 must be silent and the source
    // must have stopped by itself.
    const auto out = AudioTest::RenderLeft(engine, 1000);
    EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 600), AudioTest::ClipLeft(*clip, 400, 1000));
    EXPECT_EQ(out[600], 0.0f);
    EXPECT_FALSE(s.IsPlaying());
}

TEST(AudioEngine, StopHaltsAtOnceAndKeepsThePosition)
{
    AudioEngine engine(kRate);
    AudioSource s = engine.CreateSource();
    s.SetClip(AudioTest::ConstantClip(48000, kRate, 0.5f));
    s.Play();
    AudioTest::RenderLeft(engine, 480);
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    // Stop does not rewind: the position stays at the 480 frames already rendered.
    EXPECT_EQ(s.TimeSamples(), 480);
    const auto out = AudioTest::RenderLeft(engine, 480);
    EXPECT_EQ(out, std::vector<float>(480, 0.0f));
}

TEST(AudioEngine, OneShotsOverlapAndFollowTheSourceVolume)
{
    AudioEngine engine(kRate);
    AudioSource effects = engine.CreateSource();
    effects.SetVolume(0.5f);
    ASSERT_TRUE(effects.PlayOneShot(AudioTest::ConstantClip(1000, kRate, 0.25f)));
    AudioTest::RenderLeft(engine, 200);
    ASSERT_TRUE(effects.PlayOneShot(AudioTest::ConstantClip(1000, kRate, 0.5f), 0.5f));
    const auto out = AudioTest::RenderLeft(engine, 1200);
    // The first shot gives 0.25 * 0.5 source volume, the second 0.5 * 0.5 own volume * 0.5 source
    // volume, so both add 0.125. The first had played 200 of its 1000 frames and so ends after 800
    // more.
    EXPECT_FLOAT_EQ(out[0], 0.125f + 0.125f); // both sound together
    EXPECT_FLOAT_EQ(out[799], 0.125f + 0.125f);
    EXPECT_FLOAT_EQ(out[800], 0.125f); // the first has ended
    EXPECT_FLOAT_EQ(out[1199], 0.0f);
    EXPECT_EQ(engine.DspSamples(), 1400);
    EXPECT_FALSE(effects.PlayOneShot(nullptr));
}

TEST(AudioEngine, StoppingASourceEndsItsOneShots)
{
    AudioEngine engine(kRate);
    AudioSource effects = engine.CreateSource();
    effects.PlayOneShot(AudioTest::ConstantClip(1000, kRate, 0.25f));
    effects.PlayOneShot(AudioTest::ConstantClip(1000, kRate, 0.25f));
    effects.Stop();
    EXPECT_EQ(AudioTest::RenderLeft(engine, 100), std::vector<float>(100, 0.0f));
}

TEST(AudioEngine, VolumeChangesGlideOverOneBlockThenHold)
{
    AudioEngine engine(kRate);
    AudioSource s = engine.CreateSource();
    s.SetClip(AudioTest::ConstantClip(4800, kRate, 1.0f));
    s.Play();
    // The third argument fixes the block at 100 frames, so the next call renders exactly one block
    // and holds the whole glide.
    AudioTest::RenderLeft(engine, 100, 100);
    s.SetVolume(0.0f);
    const auto glide = AudioTest::RenderLeft(engine, 100, 100);
    EXPECT_LT(glide[0], 1.0f);
    // The first frame has barely moved; a hundred equal steps would put it near 0.99. This rules
    // out a jump to the new volume.
    EXPECT_GT(glide[0], 0.9f);
    for (std::size_t i = 1; i < glide.size(); ++i) EXPECT_LT(glide[i], glide[i - 1]);
    EXPECT_FLOAT_EQ(glide.back(), 0.0f);
    EXPECT_EQ(AudioTest::RenderLeft(engine, 100, 100), std::vector<float>(100, 0.0f));
    // Volumes outside 0 to 1 are clamped to the nearer end.
    s.SetVolume(7.0f);
    EXPECT_FLOAT_EQ(s.Volume(), 1.0f);
    s.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(s.Volume(), 0.0f);
}

TEST(AudioEngine, InvalidSourceIsHarmless)
{
    // A default-made source belongs to no engine; calls on it do nothing and its getters give
    // empty answers.
    AudioSource none;
    EXPECT_FALSE(none.Valid());
    none.Play();
    none.SetClip(AudioTest::ConstantClip(10, kRate, 1.0f));
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_EQ(none.Clip(), nullptr);

    AudioEngine engine(kRate);
    // The returned handles are dropped at once, yet their slots stay taken: the next request gets
    // an invalid source.
    for (int i = 0; i < Platform::AudioMixer::kMaxSources; ++i) EXPECT_TRUE(engine.CreateSource().Valid());
    EXPECT_FALSE(engine.CreateSource().Valid());
}

// The device path: SDL's dummy driver runs the callback on its own thread
// with no sound card, and the audio clock advances with it.
TEST(AudioEngine, DummyDeviceDrivesTheClock)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioEngine engine(kRate);
    AudioSource s = engine.CreateSource();
    s.SetClip(AudioTest::ConstantClip(kRate, kRate, 0.5f));
    // SDL picks its driver when audio starts, so the environment variable must be set before this
    // call.
    const std::string error = engine.OpenDevice(512);
    ASSERT_EQ(error, "");
    ASSERT_TRUE(engine.HasDevice());
    s.Play();
    // The callback runs on another thread, so progress is polled; the deadline turns a stalled
    // device into a failed check instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (s.TimeSamples() < 2048 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(s.TimeSamples(), 2048);
    // The clock may have advanced between opening the device and Play, so it can be ahead of the
    // source.
    EXPECT_GE(engine.DspSamples(), s.TimeSamples());
    engine.CloseDevice();
    EXPECT_FALSE(engine.HasDevice());
    const auto stopped = engine.DspSamples();
    // Gives a callback that was still running time to show itself by moving the clock.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(engine.DspSamples(), stopped);
}

} // namespace

namespace {

TEST(AudioEngine, FrameDrivenEngineWithoutDeviceFollowsFrameTime)
{
    AudioEngine engine(kRate);
    engine.Pump(1.0);
    EXPECT_EQ(engine.DspSamples(), 0); // not frame-driven: the caller renders

    engine.SetFrameDriven(true);
    AudioSource s = engine.CreateSource();
    s.SetClip(AudioTest::ConstantClip(kRate, kRate, 0.5f));
    s.Play();
    // One step of 1/60 s is 800 frames at this rate.
    for (int frame = 0; frame < 60; ++frame) engine.Pump(1.0 / 60.0);
    // Fractions of a frame carry over, so 60 frames of 1/60 s are one second.
    EXPECT_NEAR(static_cast<double>(engine.DspSamples()), kRate, 1.0);
    // The clock stood at 0 when the source began, so both counts stay equal.
    EXPECT_EQ(s.TimeSamples(), engine.DspSamples());
}

} // namespace
