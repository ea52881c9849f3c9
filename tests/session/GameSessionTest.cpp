#include "app/session/GameSession.h"
#include "platform/audio/AudioEngine.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/core/MonotonicClock.h"
#include "platform/frame/FrameDriver.h"
#include "platform/notify/RecordingNotificationService.h"
#include "runtime/bundles/CGMaster.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/sound/SoundMaster.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/TimeMaster.h"
#include "ui/UIMaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Ossel {
namespace {

// The game on the desktop services, driven by the platform's frame driver:
// start, consent, time passing, focus loss and return, a relaunch.
TEST(GameSessionTest, FramesFromTheDriverRunTheWholeGame)
{
    const auto storage = std::filesystem::path(OSSEL_BINARY_DIR) / "test-storage" / "session";
    std::filesystem::remove_all(storage);
    GameSession::Options options;
    options.Content = std::string(OSSEL_FIXTURE_DIR) + "/runtime/package";
    options.Storage = storage;
    options.StreamingAssets = storage / "no-bundles";
    options.Language = SystemLanguage::English;

    Platform::ManualWallClock wall(std::chrono::system_clock::now());
    Platform::RecordingNotificationService notifications;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Platform::World world;
        Platform::ManualClock monotonic;
        Platform::FrameDriver driver(world, monotonic);
        GameSession session(world, wall, notifications, options);
        if (run == 0) {
            EXPECT_TRUE(UIMaster::Instance()->IsUIOpen(UINameConfig::NotificationConfirmation));
            GameMaster::InitScrollScene();
        } else {
            EXPECT_TRUE(UIMaster::Instance()->IsUIOpen(UINameConfig::SplashScreenPanel));
            driver.RunFrame(0.02);
        }
        ASSERT_NE(StateMaster::Existing(), nullptr);
        ASSERT_NE(StateMaster::Existing()->State(), nullptr);
        world.Scenes().Register("ScrollScene", [](Platform::World&) {});
        ASSERT_TRUE(world.Scenes().LoadScene("ScrollScene").ok());
        TimeMaster::Instance()->Timing = true;
        for (int i = 0; i < 100; ++i) {
            wall.Advance(std::chrono::milliseconds(20));
            driver.RunFrame(0.02);
        }
        driver.SetFocused(false);
        EXPECT_TRUE(std::filesystem::exists(storage / "prefs.json"));
        // An unfocused window still shows the chat: nothing is scheduled for it.
        EXPECT_TRUE(notifications.Scheduled().empty());
        wall.Advance(std::chrono::minutes(2));
        driver.SetFocused(true);
        // The two minutes the process did not run are caught up by its next frame.
        driver.RunFrame(0.02);
        EXPECT_TRUE(StateMaster::Instance()->NewMessage());
        ASSERT_FALSE(StateMaster::Instance()->UnreadMessages().empty());
        EXPECT_EQ(StateMaster::Instance()->UnreadMessages().front().Text, "Hello");
        driver.SetFocused(false);
        EXPECT_TRUE(std::filesystem::exists(storage / "data.bin"));
        driver.Shutdown();
        EXPECT_FALSE(notifications.Scheduled().empty());
    }
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A mono 16-bit WAV file of a 440 Hz tone.
std::string ToneWav(int rate, double seconds)
{
    const auto frames = static_cast<std::uint32_t>(rate * seconds);
    std::string wav;
    const auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wav.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
        }
    };
    wav += "RIFF";
    put(36 + frames * 2, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * 2), 4);
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double sample = 0.5 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate);
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767)), 2);
    }
    return wav;
}

float Loudest(Platform::AudioEngine& engine, std::size_t frames)
{
    std::vector<float> mixed(frames * 2);
    engine.Render(mixed.data(), frames);
    float loudest = 0.0f;
    for (float sample : mixed) {
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

struct EndPerformanceRecorder : IEventObserver {
    std::vector<bool> Shows;
    void HandleEvent(const EventData& resp) override
    {
        if (const auto* show = dynamic_cast<const ShowEndPerformanceEvent*>(&resp)) {
            Shows.push_back(show->Show);
        }
    }
};

// The game with its sound: the story's first line carries a music cue, which
// the sound manager of the session plays from the track's audio bundle on the
// session's engine (offline here, as in scripted play); the second line a
// control cue, whose special event reaches the panel manager at its playback
// position while the game clock is held. Scripted play relaunches the game
// within one process, so every one of many sessions must hear its music.
TEST(GameSessionTest, StoryMusicCuePlaysInEverySessionOfTheProcess)
{
    const auto root = std::filesystem::path(OSSEL_BINARY_DIR) / "test-storage" / "session-sound";
    std::filesystem::remove_all(root);
    const auto package = root / "package";
    std::filesystem::create_directories(root);
    std::filesystem::copy(std::string(OSSEL_FIXTURE_DIR) + "/runtime/package", package,
                          std::filesystem::copy_options::recursive);
    const auto chapter = package / "EnglishPlotScripts" / "01.csv";
    auto lines = ReadFile(chapter);
    const std::string first = "1,opening,60,2,,Hello,0";
    ASSERT_EQ(lines.rfind(first, 0), 0u);
    lines.replace(0, first.size(), "1,opening,60,2,41M11,Hello,0");
    const std::string second = ",,1800,3,,Still there?,0";
    const auto at = lines.find(second);
    ASSERT_NE(at, std::string::npos);
    lines.replace(at, second.size(), ",,1800,3,B1,Still there?,0");
    WriteFile(chapter, lines);
    WriteFile(package / "Audio" / "Config.csv", "M,Music,1,0,2\n");
    // At 1.5 s into the section: special event 1003, the end performance.
    WriteFile(package / "Audio" / "ControlTree" / "ControlTree.csv", "1,cue,M11,1.5,31003\n");
    auto bundle = Platform::EncodeBundle({{"music", Platform::AssetKind::AudioClip, ToneWav(48000, 2.0)}});
    ASSERT_TRUE(bundle.ok()) << bundle.error();
    WriteFile(root / "streaming" / "Android" / "audio" / "music.data", bundle.value());

    GameSession::Options options;
    options.Content = package;
    options.StreamingAssets = root / "streaming";
    options.Language = SystemLanguage::English;
    options.Audio = GameSession::Options::AudioOutput::Offline;
    options.TrackDecoding = RuntimeSoundHost::TrackDecoding::InFrame;

    Platform::ManualWallClock wall(std::chrono::system_clock::now());
    Platform::RecordingNotificationService notifications;
    Platform::World world;
    Platform::ManualClock monotonic;
    Platform::FrameDriver driver(world, monotonic);
    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE(run);
        // A new player each time, so the cue comes from a new story.
        options.Storage = root / ("storage-" + std::to_string(run));
        GameSession session(world, wall, notifications, options);
        GameMaster::InitScrollScene();
        auto* sound = SoundMaster::Existing();
        ASSERT_NE(sound, nullptr);
        ASSERT_NE(session.Audio(), nullptr);
        TimeMaster::Instance()->Timing = true;
        TimeMaster::Instance()->Tick(Larkspur::TimeSpan::FromSeconds(59));
        driver.RunFrame(0.02);
        EXPECT_FALSE(sound->IsPlaying());
        TimeMaster::Instance()->Tick(Larkspur::TimeSpan::FromSeconds(1));
        // The bundle arrives in a later frame, the music starts in the next.
        for (int i = 0; i < 5; ++i) {
            driver.RunFrame(0.02);
        }
        EXPECT_EQ(sound->CurrentClip(), "M11");
        EXPECT_TRUE(sound->IsPlaying());
        // What the engine plays from now on.
        EXPECT_GT(Loudest(*session.Audio(), 4800), 0.1f);

        EndPerformanceRecorder panels;
        EventHandler::Register(&panels, EventID::OnShowEndPerformance);
        TimeMaster::Instance()->Tick(Larkspur::TimeSpan::FromSeconds(1800));
        EXPECT_FALSE(TimeMaster::Instance()->Timing);
        for (int i = 0; i < 100 && panels.Shows.empty(); ++i) {
            driver.RunFrame(0.02);
        }
        EXPECT_EQ(panels.Shows, std::vector<bool>{true});
        EXPECT_EQ(UIMaster::Instance()->ScreenEffectIntensity, 1);
        for (int i = 0; i < 210; ++i) {
            driver.RunFrame(0.02);
        }
        EXPECT_TRUE(TimeMaster::Instance()->Timing);
        EventHandler::Remove(&panels);
    }
    EXPECT_EQ(SoundMaster::Existing(), nullptr);
}

} // namespace
} // namespace Ossel
