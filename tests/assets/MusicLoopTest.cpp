#include "AssetFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace AssetTests;

// Near-silence at a join: below this, a jump between the end of one pass and the start
// of the next cannot be heard as a click.
constexpr float kJoinLevel = 0.02f;

float Peak(const DecodedAudio& audio, size_t from, size_t to)
{
    float peak = 0.0f;
    for (size_t f = from; f < to; ++f) {
        for (int ch = 0; ch < audio.Channels; ++ch) {
            peak = std::max(peak, std::abs(audio.At(f, ch)));
        }
    }
    return peak;
}

double Rms(const DecodedAudio& audio, size_t from, size_t to)
{
    double sum = 0.0;
    for (size_t f = from; f < to; ++f) {
        for (int ch = 0; ch < audio.Channels; ++ch) {
            sum += static_cast<double>(audio.At(f, ch)) * audio.At(f, ch);
        }
    }
    return std::sqrt(sum / static_cast<double>((to - from) * audio.Channels));
}

TEST(MusicLoops, EverySectionBoundaryIsQuietSoAnyRunOfSectionsLoopsWithoutAClick)
{
    for (const TrackLayout& track : ReadTrackLayouts()) {
        SCOPED_TRACE("track " + track.Id + " " + track.Name);
        DecodedAudio audio = Decode(ContentDir() / "bundles" / "audio" / (track.Name + ".ogg"));
        for (const SectionRow& section : track.Sections) {
            SCOPED_TRACE("section " + section.Section);
            auto start = static_cast<size_t>(std::llround(section.Start * audio.SampleRate));
            auto end = static_cast<size_t>(std::llround(section.End * audio.SampleRate));
            ASSERT_LE(end, audio.Frames());
            // The sample before the end continues into the start of this section (a
            // loop) or of the next one (playing on): both must be near silence.
            EXPECT_LT(Peak(audio, end - 1, end), kJoinLevel);
            EXPECT_LT(Peak(audio, start, start + 1), kJoinLevel);
            // And the last few milliseconds fade out rather than stop short.
            EXPECT_LT(Peak(audio, end - audio.SampleRate / 200, end), 4 * kJoinLevel);
        }
    }
}

TEST(MusicLoops, SectionsAreAudibleAndDoNotClip)
{
    for (const TrackLayout& track : ReadTrackLayouts()) {
        if (track.Name == "stop") {
            continue;
        }
        SCOPED_TRACE("track " + track.Id + " " + track.Name);
        DecodedAudio audio = Decode(ContentDir() / "bundles" / "audio" / (track.Name + ".ogg"));
        for (const SectionRow& section : track.Sections) {
            SCOPED_TRACE("section " + section.Section);
            auto start = static_cast<size_t>(std::llround(section.Start * audio.SampleRate));
            auto end = static_cast<size_t>(std::llround(section.End * audio.SampleRate));
            EXPECT_GT(Rms(audio, start, end), 0.03);
            EXPECT_LT(Peak(audio, start, end), 0.99f);
        }
    }
}

TEST(MusicLoops, TheStopTrackIsSilent)
{
    DecodedAudio audio = Decode(ContentDir() / "bundles" / "audio" / "stop.ogg");
    ASSERT_GT(audio.Frames(), 0u);
    EXPECT_LT(Peak(audio, 0, audio.Frames()), 1e-4f);
}

} // namespace
