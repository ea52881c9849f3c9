#include "AssetFiles.h"

#include "story/storyboard/ChapterMap.h"
#include "story/storyboard/Trigger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace AssetTests;
using Larkspur::Storyboard::BgmTrigger;
using Larkspur::Storyboard::ChapterMap;
using Larkspur::Storyboard::Trigger;
using Larkspur::Storyboard::TriggerPtr;

// The first music code of a plot-script folder: the music of the story's first
// chapter, which plays while the player waits for the first answers.
std::string FirstMusicCode(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.is_regular_file() && file.path().extension() == ".csv") {
            files.push_back(file.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        Corvel::Utility::CsvSlice csv = ReadTable(file, ChapterMap::EXPECTED_NCOL);
        for (int row = 0; row < csv.NRow(); ++row) {
            TriggerPtr trigger;
            if (Trigger::TryParse(csv.Get(row, ChapterMap::COL_LINE_TRIGGER), trigger) && trigger != nullptr) {
                if (const auto* bgm = trigger->As<BgmTrigger>()) {
                    return bgm->BgmId;
                }
            }
        }
    }
    return "";
}

// The stretch of the track that a looping code repeats, in seconds.
std::pair<double, double> LoopOf(const std::string& code, const TrackLayout& track)
{
    auto section = [&track](char id) {
        const auto found = std::find_if(track.Sections.begin(), track.Sections.end(),
                                        [id](const SectionRow& s) { return s.Section == std::string(1, id); });
        return found != track.Sections.end() ? *found : SectionRow{};
    };
    return {section(code[2] == '0' ? code[3] : code[2]).Start, section(code[3]).End};
}

// Mono, averaged over blocks of four frames: enough to tell two stretches of
// music apart.
std::vector<float> MonoOf(const DecodedAudio& audio, size_t from, size_t to)
{
    std::vector<float> mono;
    for (size_t f = from; f + 4 <= to; f += 4) {
        float sum = 0.0f;
        for (size_t k = 0; k < 4; ++k) {
            for (int ch = 0; ch < audio.Channels; ++ch) {
                sum += audio.At(f + k, ch);
            }
        }
        mono.push_back(sum);
    }
    return mono;
}

double Correlation(const float* a, const float* b, size_t n)
{
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (size_t i = 0; i < n; ++i) {
        ab += static_cast<double>(a[i]) * b[i];
        aa += static_cast<double>(a[i]) * a[i];
        bb += static_cast<double>(b[i]) * b[i];
    }
    return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
}

// A player may leave the game open on the first chapter for an hour: its music
// must not be a short loop, nor a short stretch repeated to fill a long one.
TEST(OpeningMusic, TheFirstChaptersLoopRunsTwoMinutesWithNoStretchRepeatedInside)
{
    constexpr double kMinimumLoop = 120.0;
    // Two bars of the slowest track; stretches this long that match sample for
    // sample are a repeat.
    constexpr double kWindow = 6.0;
    constexpr double kSameMusic = 0.9;
    const std::vector<TrackLayout> tracks = ReadTrackLayouts();
    int folders = 0;
    for (const auto& folder : std::filesystem::directory_iterator(ContentDir())) {
        if (!folder.is_directory() || !folder.path().filename().string().ends_with("PlotScripts")) {
            continue;
        }
        ++folders;
        SCOPED_TRACE(folder.path().filename().string());
        const std::string code = FirstMusicCode(folder.path());
        ASSERT_EQ(code.size(), 4u) << "the first chapter has no music";
        EXPECT_NE(std::string("1234").find(code[0]), std::string::npos) << code << " does not loop";
        const auto track =
            std::find_if(tracks.begin(), tracks.end(), [&](const TrackLayout& t) { return t.Id == code.substr(1, 1); });
        ASSERT_NE(track, tracks.end()) << code;
        const auto [start, end] = LoopOf(code, *track);
        EXPECT_GE(end - start, kMinimumLoop) << code << " loops " << end - start << " s";

        const DecodedAudio audio = Decode(ContentDir() / "bundles" / "audio" / (track->Name + ".ogg"));
        const std::vector<float> mono =
            MonoOf(audio, static_cast<size_t>(start * audio.SampleRate), static_cast<size_t>(end * audio.SampleRate));
        const auto window = static_cast<size_t>(kWindow * audio.SampleRate / 4);
        for (size_t a = 0; a + window <= mono.size(); a += window) {
            for (size_t b = a + window; b + window <= mono.size(); b += window) {
                EXPECT_LT(Correlation(&mono[a], &mono[b], window), kSameMusic)
                    << code << ": the " << kWindow << " s from " << start + a / (window / kWindow) << " s and from "
                    << start + b / (window / kWindow) << " s are the same music";
            }
        }
    }
    EXPECT_GT(folders, 0);
}

} // namespace
