/*
 * Checks the music table and the control-cue table against the audio files and against each other.
 * Each table is read in two ways: through the class that serves it, and as plain rows that supply
 * the ids to look up and, for music, the values to expect. The music test walks track by track and
 * decodes the audio to compare lengths in frames; the control test resolves the clip of each
 * control to a stretch of a track and requires its cues to fall within it.
 */
#include "AssetFiles.h"

#include "story/storyboard/ControlMap.h"
#include "story/storyboard/SoundMap.h"
#include "story/storyboard/Trigger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

using namespace AssetTests;
using Larkspur::Storyboard::ControlMap;
using Larkspur::Storyboard::SoundMap;
using Larkspur::Storyboard::SpecialEventTrigger;

SoundMap LoadSoundMap() { return SoundMap(ReadTable(ContentDir() / "Audio" / "Config.csv", SoundMap::EXPECTED_NCOL)); }

ControlMap LoadControlMap()
{
    return ControlMap(ReadTable(ContentDir() / "Audio" / "ControlTree" / "ControlTree.csv", ControlMap::EXPECTED_NCOL));
}

// The result points into the track's own Sections, so the layout has to outlive it. Null means no
// section has that id.
const SectionRow* FindSection(const TrackLayout& track, const std::string& id)
{
    for (const SectionRow& s : track.Sections) {
        if (s.Section == id) {
            return &s;
        }
    }
    return nullptr;
}

const TrackLayout* FindTrack(const std::vector<TrackLayout>& tracks, const std::string& id)
{
    for (const TrackLayout& t : tracks) {
        if (t.Id == id) {
            return &t;
        }
    }
    return nullptr;
}

TEST(AudioTables, EveryTrackHasItsBundleAndItsSectionsTileTheDecodedTrack)
{
    SoundMap sounds = LoadSoundMap();
    std::vector<TrackLayout> tracks = ReadTrackLayouts();
    ASSERT_GE(tracks.size(), 5u);
    for (const TrackLayout& track : tracks) {
        SCOPED_TRACE("track " + track.Id);
        // A failed ASSERT ends the whole test, not just this track; the checks after it rely on
        // what it established.
        ASSERT_EQ(track.Id.size(), 1u) << "music codes carry the track id in one character";
        std::string name = sounds.Get(track.Id, "").TrackName;
        // The parameter is unsigned char because isupper is undefined for negative values, which a
        // plain char can hold for non-ASCII bytes.
        EXPECT_TRUE(std::none_of(track.Name.begin(), track.Name.end(), [](unsigned char c) { return std::isupper(c); }))
            << "bundle names are looked up lower-cased";
        std::filesystem::path file = ContentDir() / "bundles" / "audio" / (name + ".ogg");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        DecodedAudio audio = Decode(file);
        EXPECT_EQ(audio.Channels, 2);
        EXPECT_TRUE(audio.SampleRate == 44100 || audio.SampleRate == 48000) << audio.SampleRate;

        // Carries the end of the previous section. Starting at 0 makes the first section begin
        // with the file, and after the loop it holds the full duration: sections 0-8 and 8-20 at
        // 48000 Hz need exactly 960000 frames.
        double expectedStart = 0.0;
        for (const SectionRow& section : track.Sections) {
            SCOPED_TRACE("section " + section.Section);
            EXPECT_EQ(section.Section.size(), 1u);
            EXPECT_NE(section.Section, "0") << "0 means 'same as the end section' in a music code";
            EXPECT_DOUBLE_EQ(section.Start, expectedStart) << "sections follow each other without gaps";
            EXPECT_GT(section.End, section.Start);
            auto clip = sounds.Get(track.Id, section.Section);
            EXPECT_EQ(clip.StartTime, static_cast<float>(section.Start));
            EXPECT_EQ(clip.EndTime, static_cast<float>(section.End));
            // The player positions a source at trunc(rate x start) from a 32-bit float:
            // boundaries must land on exact sample frames.
            double exactFrame = section.Start * audio.SampleRate;
            // The cast truncates while llround rounds, so a float product of 551249.9375 gives
            // 551249 against 551250 and fails. Ends need no such check here: each is the next
            // section's start, and the last one is covered by the frame count below.
            EXPECT_EQ(static_cast<long long>(audio.SampleRate * clip.StartTime), std::llround(exactFrame));
            expectedStart = section.End;
        }
        EXPECT_EQ(audio.Frames(), static_cast<size_t>(std::llround(expectedStart * audio.SampleRate)))
            << "the track is exactly as long as its sections";
    }
}

TEST(AudioTables, StopCodeVariantsAreTracksBecauseEveryCodeLooksUpItsSecondCharacter)
{
    SoundMap sounds = LoadSoundMap();
    for (const char* variant : {"0", "1", "2", "3"}) {
        EXPECT_TRUE(sounds.Contains(variant)) << variant;
    }
}

TEST(AudioTables, ControlCuesWaitForAnExistingSectionRunAndFireInsideIt)
{
    ControlMap controls = LoadControlMap();
    std::vector<TrackLayout> tracks = ReadTrackLayouts();
    Corvel::Utility::CsvSlice csv = ReadTable(ContentDir() / "Audio" / "ControlTree" / "ControlTree.csv", 5);
    std::vector<std::string> ids;
    for (int row = 0; row < csv.NRow(); ++row) {
        // Rows with an empty first column add no id, so a control spread over several rows is
        // looked up once.
        if (!csv.Get(row, 0).empty()) {
            ids.push_back(csv.Get(row, 0));
        }
    }
    ASSERT_GE(ids.size(), 2u);
    for (const std::string& id : ids) {
        SCOPED_TRACE("control " + id);
        auto cues = controls[id];
        ASSERT_FALSE(cues.empty());
        const std::string& clip = cues.front().ClipID;
        ASSERT_EQ(clip.size(), 3u) << "the clip is a music code without its mode digit";
        const TrackLayout* track = FindTrack(tracks, clip.substr(0, 1));
        ASSERT_NE(track, nullptr) << clip;
        // The three characters are track, first section and last section. "A13" runs from section
        // 1 to section 3 of track A, while "A03" has 0 as its first section and so covers section
        // 3 alone.
        const SectionRow* first = FindSection(*track, clip[1] == '0' ? clip.substr(2, 1) : clip.substr(1, 1));
        const SectionRow* last = FindSection(*track, clip.substr(2, 1));
        ASSERT_NE(first, nullptr) << clip;
        ASSERT_NE(last, nullptr) << clip;
        // Starts below zero so that a first cue at time 0 passes. Equal times are allowed, and
        // times count from the start of the track, not of the run: sections 8-16 and 16-24 accept
        // cues from 8 up to but not including 24.
        float previous = -1.0f;
        for (const auto& cue : cues) {
            EXPECT_GE(cue.TriggerTime, previous) << "cues fire in table order, so times must not go back";
            EXPECT_GE(cue.TriggerTime, static_cast<float>(first->Start));
            EXPECT_LT(cue.TriggerTime, static_cast<float>(last->End)) << "a cue past its loop would never fire";
            previous = cue.TriggerTime;
            ASSERT_NE(cue.Trigger, nullptr);
            const auto* special = cue.Trigger->As<SpecialEventTrigger>();
            ASSERT_NE(special, nullptr) << "control cues raise special events";
            ASSERT_EQ(special->SpecialEvent.size(), 4u) << "the panel manager ignores ids of another length";
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(special->SpecialEvent[0])));
        }
    }
}

} // namespace
