#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform-audio/SyntheticClips.h"
#include "runtime/Fakes.h"
#include "runtime/core/ManagerRunner.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/sound/RuntimeSoundHost.h"

namespace {

std::string BytesOf(const std::vector<std::byte>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Steps the frame's routines until the load has called back (bounded).
bool WaitForCallback(Ossel::ManagerRunner& routines, const bool& called)
{
    for (int frame = 0; frame < 2000 && !called; ++frame) {
        routines.Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return called;
}

// Every outcome of a track load must call back once, so the music queue
// learns of a failure instead of waiting for ever.
TEST(RuntimeSoundHost, TrackLoadsCallBackOnceWithAClipOrNull)
{
    OsselTest::FakeBundles bundles;
    bundles.AutoComplete = true;
    const auto wav =
        AudioTest::Encode(AudioTest::Sine(4800, 44100, 440.0, 0.5f), 2, 44100, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    bundles.Add("Android/audio/everyday.data", "track", BytesOf(wav));
    bundles.Add("Android/audio/garbage.data", "track", BytesOf(std::vector<std::byte>(64, std::byte{7})));
    bundles.Available["Android/audio/empty.data"] = std::make_shared<Platform::AssetBundle>();
    Ossel::PlatformServices services;
    services.Bundles = &bundles;
    Ossel::PlatformServices::Set(services);
    Ossel::ManagerRunner routines;

    struct Case {
        const char* name;
        bool expectClip;
    };
    for (const Case c :
         {Case{"everyday", true}, Case{"missing", false}, Case{"garbage", false}, Case{"empty", false}}) {
        Ossel::RuntimeSoundHost host;
        bool called = false;
        int calls = 0;
        std::shared_ptr<const Platform::AudioClip> clip;
        host.LoadAudioClip(c.name, 48000, [&](std::shared_ptr<const Platform::AudioClip> loaded) {
            called = true;
            ++calls;
            clip = std::move(loaded);
        });
        ASSERT_TRUE(WaitForCallback(routines, called)) << c.name;
        routines.Step(1.0f / 60.0f);
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(clip != nullptr, c.expectClip) << c.name;
        if (clip) {
            EXPECT_EQ(clip->Frequency(), 48000);
            EXPECT_NEAR(clip->Length(), 4800.0 / 44100, 1e-3);
        }
    }
    Ossel::PlatformServices::Set(Ossel::PlatformServices{});
}

// Decoding within the frame: the clip is there in the very step that sees
// the bundle arrive, however fast the machine is, so scripted play hears the
// music start on the same frame every run.
TEST(RuntimeSoundHost, InFrameDecodingCallsBackInTheFrameTheBundleArrives)
{
    OsselTest::FakeBundles bundles;
    const auto wav =
        AudioTest::Encode(AudioTest::Sine(4800, 48000, 440.0, 0.5f), 2, 48000, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    bundles.Add("Android/audio/everyday.data", "track", BytesOf(wav));
    Ossel::PlatformServices services;
    services.Bundles = &bundles;
    Ossel::PlatformServices::Set(services);
    Ossel::ManagerRunner routines;

    Ossel::RuntimeSoundHost host(Ossel::RuntimeSoundHost::TrackDecoding::InFrame);
    int calls = 0;
    std::shared_ptr<const Platform::AudioClip> clip;
    host.LoadAudioClip("everyday", 48000, [&](std::shared_ptr<const Platform::AudioClip> loaded) {
        ++calls;
        clip = std::move(loaded);
    });
    for (int frame = 0; frame < 3; ++frame) {
        routines.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(calls, 0);
    bundles.Complete();
    routines.Step(1.0f / 60.0f);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.1, 1e-3);
    Ossel::PlatformServices::Set(Ossel::PlatformServices{});
}

} // namespace
