/*
 * Checks the real tables and sound files under the content directory, using no made-up data for
 * them. The first two tests join these sources: track rows give section times that must fit the
 * decoded music, and control rows name a track and its sections, whose times must enclose the
 * triggers. The last test runs a sound manager over the same directory and judges it by the clips
 * it returns and the warnings it logs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "platform/audio/AudioDecoder.h"
#include "runtime-sound/SoundRig.h"
#include "story/storyboard/Trigger.h"
#include "story/utility/Csv.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(OSSEL_SOURCE_DIR) / "content";

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes exact, which compressed audio needs. An empty file gives an
    // empty string; only a failed open gives nullopt.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Section {
    float Start = 0;
    float End = 0;
};

struct Track {
    std::string Name;
    std::map<std::string, Section> Sections;
};

// The shipped track table as plain rows, independent of the sound manager.
std::map<std::string, Track> ShippedTracks()
{
    const auto text = ReadFile(kContent / "Audio/Config.csv");
    Corvel::Utility::CsvPtr table;
    // EXPECT, because ASSERT macros need a function returning void. If the file cannot be read,
    // TryParse is skipped and the null check in the loop leaves the map empty.
    EXPECT_TRUE(text && Corvel::Utility::Csv::TryParse(*text, 5, table));
    std::map<std::string, Track> tracks;
    std::string current;
    for (int row = 0; table && row < table->NRow(); ++row) {
        // An empty first cell continues the track above: after "A,Track_A,1,0,3", the row
        // ",,2,3,6.5" adds section 2 as 3 to 6.5 to track A.
        if (!(*table)(row, 0).empty()) {
            current = (*table)(row, 0);
            tracks[current].Name = (*table)(row, 1);
        }
        tracks[current].Sections[(*table)(row, 2)] = {std::stof((*table)(row, 3)), std::stof((*table)(row, 4))};
    }
    return tracks;
}

// Every section of every shipped music track lies inside its decoded clip:
// a section past the end would be cut short and its loop would jump.
TEST(ShippedAudio, EverySectionLiesInsideItsTrack)
{
    const auto tracks = ShippedTracks();
    // An empty map would let the loop below pass without checking a track.
    ASSERT_FALSE(tracks.empty());
    for (const auto& [id, track] : tracks) {
        const auto bytes = ReadFile(kContent / "bundles/audio" / (track.Name + ".ogg"));
        ASSERT_TRUE(bytes) << "no bundle source for track " << id << " (" << track.Name << ")";
        const std::span<const std::byte> data(reinterpret_cast<const std::byte*>(bytes->data()), bytes->size());
        // Decoded at the files' own rate: the check needs lengths, not resampling.
        const auto decoded = Platform::DecodeAudioClip(data, track.Name, 44100);
        ASSERT_TRUE(decoded) << decoded.Error;
        for (const auto& [section, times] : track.Sections) {
            EXPECT_LT(times.Start, times.End) << id << section;
            // The 0.01 s tolerance absorbs rounding: an end of 8.0 passes for a clip of 7.995 s
            // but fails for 7.98 s.
            EXPECT_LE(times.End, decoded.Clip->Length() + 0.01) << id << section;
        }
    }
}

// Every control cue waits for a section that exists and fires special events
// inside that section, so the held game clock is always released.
TEST(ShippedAudio, EveryControlCueFiresInsideAnExistingSection)
{
    const auto tracks = ShippedTracks();
    const auto text = ReadFile(kContent / "Audio/ControlTree/ControlTree.csv");
    Corvel::Utility::CsvPtr table;
    ASSERT_TRUE(text && Corvel::Utility::Csv::TryParse(*text, 5, table));
    const Larkspur::Storyboard::ControlMap controls(table->Slice());
    std::set<std::string> ids;
    for (int row = 0; row < table->NRow(); ++row) {
        // Continuation rows have an empty id, and the set merges repeated ones.
        if (!(*table)(row, 0).empty()) ids.insert((*table)(row, 0));
    }
    ASSERT_FALSE(ids.empty());
    for (const auto& id : ids) {
        const auto controllers = controls[id];
        ASSERT_FALSE(controllers.empty()) << id;
        const std::string clip = controllers.front().ClipID;
        // The indexing below needs exactly three characters: track, first section, last section.
        ASSERT_EQ(clip.size(), 3u) << id;
        const auto track = tracks.find(clip.substr(0, 1));
        ASSERT_NE(track, tracks.end()) << id;
        // A middle '0' means the last section alone: A12 runs from the start of 1 to the end of 2,
        // A02 covers just 2.
        const std::string first = clip[1] == '0' ? clip.substr(2, 1) : clip.substr(1, 1);
        ASSERT_TRUE(track->second.Sections.count(first) && track->second.Sections.count(clip.substr(2, 1))) << id;
        const float start = track->second.Sections.at(first).Start;
        const float end = track->second.Sections.at(clip.substr(2, 1)).End;
        for (const auto& controller : controllers) {
            // Trigger times count from the start of the track, not of the section. If section 2
            // starts at 3.0, a trigger at 2.0 fails for A02.
            EXPECT_GE(controller.TriggerTime, start) << id;
            EXPECT_LT(controller.TriggerTime, end) << id;
            ASSERT_TRUE(controller.Trigger) << id;
            EXPECT_NE(controller.Trigger->As<Larkspur::Storyboard::SpecialEventTrigger>(), nullptr) << id;
        }
    }
}

TEST(ShippedAudio, TablesLoadAndBuiltInEffectsDecode)
{
    std::vector<std::string> warnings;
    const auto previous =
        Corvel::Utility::DebugLog::SetSink([&](Corvel::Utility::DebugLog::Level level, std::string_view line) {
            // Anything above plain information is kept, so a complaint while the tables load would
            // upset the final count.
            if (level != Corvel::Utility::DebugLog::Level::Info) warnings.emplace_back(line);
        });
    // Engine and host are declared before the manager, so they outlive it.
    Platform::AudioEngine engine(SoundTest::kRate);
    SoundTest::FakeHost host;
    host.Engine = &engine;
    Ossel::SoundMaster sound;
    Ossel::SoundMaster::Services services;
    services.Engine = &engine;
    services.Host = &host;
    services.ReadPackageFile = [](const std::string& path, std::string& error) {
        auto bytes = ReadFile(kContent / path);
        if (!bytes) error = "cannot open";
        return bytes;
    };
    sound.Configure(services);
    sound.Init();
    for (const auto& entry : std::filesystem::directory_iterator(kContent / "Effects")) {
        const std::string name = "Effects/" + entry.path().stem().string();
        const auto clip = sound.EffectClip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->Samples(), 0u) << name;
        EXPECT_EQ(sound.EffectClip(name), clip); // decoded once, then kept
    }
    // An unknown name must give null and log the single warning expected below.
    EXPECT_EQ(sound.EffectClip("Effects/NoSuchSound"), nullptr);
    Corvel::Utility::DebugLog::SetSink(previous);
    std::string all;
    for (const auto& line : warnings) all += line + "\n";
    ASSERT_EQ(warnings.size(), 1u) << all;
    EXPECT_NE(all.find("Effects/NoSuchSound"), std::string::npos);
}

} // namespace
