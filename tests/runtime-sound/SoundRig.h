#pragma once

// A sound manager wired to fakes and an offline audio engine. Frames() runs
// the game loop: one Update of 1/60 s and one step of the managers' runner,
// then exactly 1/60 s of audio mixed (800 frames at 48 kHz), so frame time
// and the audio clock move in lockstep and every rendered sample can be
// checked.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform-audio/SyntheticClips.h"
#include "platform/prefs/MemoryPreferences.h"
#include "runtime/core/ManagerRunner.h"
#include "runtime/sound/SoundHost.h"
#include "runtime/sound/SoundMaster.h"
#include "story/utility/DebugLog.h"

namespace SoundTest {

constexpr int kRate = 48000;
constexpr int kFramesPerUpdate = 800;
constexpr float kDt = 1.0f / 60.0f;

// Track A: sections 1 [0, 3), 2 [3, 6.5), 3 [6.5, 8) of an 8 s clip.
// Track B: sections 1 [0, 2), 2 [2, 4) of a 4 s clip. Track S: one 0.5 s section.
inline const char* kConfig = "A,Track_A,1,0,3\n"
                             ",,2,3,6.5\n"
                             ",,3,6.5,8\n"
                             "B,track_b,1,0,2\n"
                             ",,2,2,4\n"
                             "S,short,1,0,0.5\n"
                             "Z,missing,1,0,1\n";
inline const char* kControls = "1,cue,A12,2.0,32000\n"
                               ",,,5.5,33001\n"
                               "2,bad,A12,1.0,Q\n";

struct FakeHost : Ossel::SoundHost {
    std::map<std::string, std::shared_ptr<const Platform::AudioClip>> Tracks;
    std::map<std::string, int> Loads;
    std::vector<std::pair<bool, std::int64_t>> Timing; // (running, audio frame) per call
    std::map<std::string, bool> Story;
    int EffectResets = 0;
    int Attaches = 0;
    const Platform::AudioEngine* Engine = nullptr;

    void LoadAudioClip(const std::string& bundleName, int sampleRate, ClipCallback done) override
    {
        ++Loads[bundleName];
        EXPECT_EQ(sampleRate, kRate);
        const auto found = Tracks.find(bundleName);
        done(found == Tracks.end() ? nullptr : found->second);
    }
    void SetTiming(bool running) override { Timing.emplace_back(running, Engine->DspSamples()); }
    void ResetScreenEffectIntensity() override { ++EffectResets; }
    void SetStoryVariable(const std::string& key, bool value) override { Story[key] = value; }
    void AttachStory(Ossel::SoundMaster&) override { ++Attaches; }
};

class SoundRig {
public:
    explicit SoundRig(std::string config = kConfig, std::string controls = kControls)
        : m_Tables{{Ossel::SoundMaster::kConfigPath, std::move(config)},
                   {Ossel::SoundMaster::kControlTreePath, std::move(controls)}}
    {
        m_PreviousSink = Corvel::Utility::DebugLog::SetSink(
            [this](Corvel::Utility::DebugLog::Level, std::string_view line) { Logs.emplace_back(line); });
        A = AudioTest::RampClip(8 * kRate, kRate);
        B = AudioTest::RampClip(4 * kRate, kRate, 1 << 20, 0.5f);
        S = AudioTest::RampClip(kRate / 2, kRate, 1 << 20, 0.25f);
        Host.Tracks = {{"track_a", A}, {"track_b", B}, {"short", S}};
        Host.Engine = &Engine;
        Ossel::SoundMaster::Services services;
        services.Engine = &Engine;
        services.Host = &Host;
        services.Preferences = &Prefs;
        services.ReadPackageFile = [this](const std::string& path, std::string& error) -> std::optional<std::string> {
            const auto found = m_Tables.find(path);
            if (found == m_Tables.end()) {
                error = "not in package";
                return std::nullopt;
            }
            return found->second;
        };
        Sound.Configure(services);
        Sound.Init();
    }
    ~SoundRig() { Corvel::Utility::DebugLog::SetSink(m_PreviousSink); }

    // Runs `n` game frames.
    void Frames(int n)
    {
        std::vector<float> block(kFramesPerUpdate * 2);
        for (int i = 0; i < n; ++i) {
            Sound.Update(kDt);
            Routines.Step(kDt);
            Engine.Render(block.data(), kFramesPerUpdate);
            for (int f = 0; f < kFramesPerUpdate; ++f) Out.push_back(block[2 * f]);
        }
    }
    // Runs frames until `seconds` of audio have been mixed in all.
    void RunUntil(double seconds)
    {
        while (Engine.DspTime() + 1e-9 < seconds) Frames(1);
    }
    std::int64_t Now() const { return Engine.DspSamples(); }
    // First frame of the output that is not silent, or -1.
    std::int64_t FirstSound(std::int64_t from = 0) const
    {
        for (auto i = static_cast<std::size_t>(from); i < Out.size(); ++i) {
            if (Out[i] != 0.0f) return static_cast<std::int64_t>(i);
        }
        return -1;
    }
    bool Logged(const std::string& text) const
    {
        for (const auto& line : Logs) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    Platform::AudioEngine Engine{kRate};
    FakeHost Host;
    Platform::MemoryPreferences Prefs;
    std::vector<std::string> Logs;
    // The managers' runner, stepped after the sound manager as the game master does.
    Ossel::ManagerRunner Routines;
    Ossel::SoundMaster Sound;
    std::vector<float> Out;
    std::shared_ptr<const Platform::AudioClip> A, B, S;

private:
    std::map<std::string, std::string> m_Tables;
    Corvel::Utility::DebugLog::Sink m_PreviousSink;
};

// Frame index of `seconds` in a clip at kRate.
inline std::int64_t At(double seconds) { return static_cast<std::int64_t>(seconds * kRate + 0.5); }

// Checks out[begin, begin + count) against clip frames starting at clipFrom.
inline ::testing::AssertionResult Matches(const std::vector<float>& out, std::int64_t begin, std::int64_t count,
                                          const Platform::AudioClip& clip, std::int64_t clipFrom)
{
    if (begin < 0 || begin + count > static_cast<std::int64_t>(out.size()))
        return ::testing::AssertionFailure()
               << "range [" << begin << ", " << begin + count << ") outside output of " << out.size();
    for (std::int64_t i = 0; i < count; ++i) {
        const float want = clip.Data()[2 * (clipFrom + i)];
        if (out[static_cast<std::size_t>(begin + i)] != want)
            return ::testing::AssertionFailure()
                   << "output frame " << begin + i << " is " << out[static_cast<std::size_t>(begin + i)]
                   << ", expected clip frame " << clipFrom + i << " (" << want << ")";
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Silent(const std::vector<float>& out, std::int64_t begin, std::int64_t end)
{
    for (std::int64_t i = begin; i < end && i < static_cast<std::int64_t>(out.size()); ++i) {
        if (out[static_cast<std::size_t>(i)] != 0.0f)
            return ::testing::AssertionFailure() << "output frame " << i << " is " << out[static_cast<std::size_t>(i)];
    }
    return ::testing::AssertionSuccess();
}

} // namespace SoundTest
