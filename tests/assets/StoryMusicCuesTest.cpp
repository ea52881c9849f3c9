/*
 * Reads the CSV plot scripts and checks their music codes and control cues against the track
 * layouts and the control table. MusicCodeProblem holds the rules for a code and returns a reason
 * instead of failing, so the first test can apply it to real scripts and the second to codes with
 * a known verdict. The first test also carries the latest music code from row to row, because a
 * control cue is judged by the music before it.
 */
#include "AssetFiles.h"

#include "story/storyboard/ChapterMap.h"
#include "story/storyboard/ControlMap.h"
#include "story/storyboard/Trigger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace AssetTests;
using Larkspur::Storyboard::BgmTrigger;
using Larkspur::Storyboard::ChapterMap;
using Larkspur::Storyboard::ControlMap;
using Larkspur::Storyboard::ControlTrigger;
using Larkspur::Storyboard::Trigger;
using Larkspur::Storyboard::TriggerPtr;

// The result points into the track's Sections, so it is good only as long as the track stays
// unchanged. Null when no section has that one-character name.
const SectionRow* FindSection(const TrackLayout& track, char id)
{
    for (const SectionRow& s : track.Sections) {
        if (s.Section == std::string(1, id)) {
            return &s;
        }
    }
    return nullptr;
}

// Why a music code would not play, or empty when it plays.
std::string MusicCodeProblem(const std::string& code, const std::vector<TrackLayout>& tracks)
{
    if (code.size() != 4) {
        return "a music code has four characters";
    }
    // Mode 6 is a stop: only the second character matters, and the last two are not looked at, so
    // "6300" passes.
    if (code[0] == '6') {
        return code[1] >= '0' && code[1] <= '3' ? "" : "stop variant must be 0-3";
    }
    if (std::string("123457").find(code[0]) == std::string::npos) {
        return "unknown mode digit";
    }
    auto track =
        std::find_if(tracks.begin(), tracks.end(), [&](const TrackLayout& t) { return t.Id == code.substr(1, 1); });
    if (track == tracks.end()) {
        return "unknown track";
    }
    // The third character names the first section and the fourth the last. A '0' in third place
    // repeats the last one, so "3A02" runs section 2 alone.
    const SectionRow* first = FindSection(*track, code[2] == '0' ? code[3] : code[2]);
    const SectionRow* last = FindSection(*track, code[3]);
    if (first == nullptr || last == nullptr) {
        return "unknown section";
    }
    // The run goes from the start of the first section to the end of the last, so sections named
    // in reverse, as in "3A21", leave no time to play.
    return first->Start < last->End ? "" : "StartTime >= StopTime";
}

// Every music code and control cue that a plot-script folder uses must name music
// that exists, and a control cue must follow the very section run it waits for, or
// the game clock would stay held for ever.
TEST(StoryMusicCues, EveryMusicCodeAndControlCueOfThePlotScriptsCanPlay)
{
    std::vector<TrackLayout> tracks = ReadTrackLayouts();
    ControlMap controls(
        ReadTable(ContentDir() / "Audio" / "ControlTree" / "ControlTree.csv", ControlMap::EXPECTED_NCOL));
    int checked = 0;
    for (const auto& folder : std::filesystem::directory_iterator(ContentDir())) {
        const std::string name = folder.path().filename().string();
        if (!folder.is_directory() || !name.ends_with("PlotScripts")) {
            continue;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            if (file.is_regular_file() && file.path().extension() == ".csv") {
                files.push_back(file.path());
            }
        }
        // Directory order is unspecified; sorting keeps the failure messages in the same order on
        // each run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            Corvel::Utility::CsvSlice csv = ReadTable(file, ChapterMap::EXPECTED_NCOL);
            // Starts empty for each file, so a control cue needs its music earlier in the same
            // script.
            std::string lastCode;
            for (int row = 0; row < csv.NRow(); ++row) {
                TriggerPtr trigger;
                // Rows without a trigger, and those whose trigger does not parse, are passed over
                // without a failure.
                if (!Trigger::TryParse(csv.Get(row, ChapterMap::COL_LINE_TRIGGER), trigger) || trigger == nullptr) {
                    continue;
                }
                std::string where = name + "/" + file.filename().string() + " row " + std::to_string(row + 1);
                if (const auto* bgm = trigger->As<BgmTrigger>()) {
                    EXPECT_EQ(MusicCodeProblem(bgm->BgmId, tracks), "") << where << ": " << bgm->BgmId;
                    lastCode = bgm->BgmId;
                    ++checked;
                } else if (const auto* control = trigger->As<ControlTrigger>()) {
                    // Asserts rather than expects, since the lookup below relies on the entry
                    // being there.
                    ASSERT_TRUE(controls.Contains(control->ControlId)) << where << ": control " << control->ControlId;
                    const std::string clip = controls[control->ControlId].front().ClipID;
                    // The mode digit is left out of the comparison: after "3A12" a control has to
                    // wait for clip "A12". A stop code counts as the latest music too.
                    EXPECT_TRUE(lastCode.size() == 4 && lastCode.substr(1) == clip)
                        << where << ": control " << control->ControlId << " waits for " << clip
                        << " but the music before it is " << (lastCode.empty() ? "none" : lastCode);
                    ++checked;
                }
            }
        }
    }
    // Reports a skip, so that a run with nothing to check does not look like a pass.
    if (checked == 0) {
        GTEST_SKIP() << "no plot script uses music yet";
    }
}

// The same rules, shown to fail on codes that cannot play.
TEST(StoryMusicCues, BrokenMusicCodesAreCaught)
{
    // The verdicts below rest on the real layouts: track A needs sections 1 and 2 in that order
    // and no section 9, and there must be no track Z.
    std::vector<TrackLayout> tracks = ReadTrackLayouts();
    const std::pair<const char*, const char*> cases[] = {
        {"3A12", ""},
        {"3A02", ""},
        {"6300", ""},
        {"6900", "stop variant must be 0-3"},
        {"8A12", "unknown mode digit"},
        {"3Z12", "unknown track"},
        {"3A19", "unknown section"},
        {"3A21", "StartTime >= StopTime"},
        {"3A1", "a music code has four characters"},
    };
    for (const auto& [code, problem] : cases) {
        EXPECT_EQ(MusicCodeProblem(code, tracks), problem) << code;
    }
}

} // namespace
