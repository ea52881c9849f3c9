#include <gtest/gtest.h>

#include "runtime-sound/SoundRig.h"

namespace {

using namespace SoundTest;

TEST(SoundMasterMusic, Code3A12OnASilentStartLoopsSections1To2WithoutGaps)
{
    SoundRig rig;
    rig.Sound.OnBGMChanged("3A12");
    rig.RunUntil(22.0);
    // The fade-out of the (silent) current music takes one second first.
    const std::int64_t start = rig.FirstSound();
    EXPECT_GE(start, At(1.0));
    EXPECT_LE(start, At(1.0) + 2 * kFramesPerUpdate);
    const std::int64_t pass = At(6.5);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(Matches(rig.Out, start + k * pass, pass, *rig.A, 0)) << "pass " << k;
    EXPECT_EQ(rig.Sound.CurrentClip(), "A12");
    EXPECT_EQ(rig.Host.Loads["track_a"], 1);
}

TEST(SoundMasterMusic, Code3A02LoopsSection2Alone)
{
    SoundRig rig;
    rig.Sound.OnBGMChanged("3A02");
    rig.RunUntil(13.0);
    const std::int64_t start = rig.FirstSound();
    const std::int64_t pass = At(3.5);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(Matches(rig.Out, start + k * pass, pass, *rig.A, At(3.0))) << "pass " << k;
    EXPECT_EQ(rig.Sound.CurrentClip(), "A02");
}

// A short section: the next pass must wait for the idle source to finish
// rather than restart it mid-pass.
TEST(SoundMasterMusic, SectionShorterThanTheLookAheadLoopsWithoutCuttingItself)
{
    SoundRig rig;
    rig.Sound.OnBGMChanged("1S11");
    rig.RunUntil(4.0);
    EXPECT_EQ(rig.FirstSound(), 0);
    const std::int64_t pass = At(0.5);
    for (int k = 0; k < 7; ++k) EXPECT_TRUE(Matches(rig.Out, k * pass, pass, *rig.S, 0)) << "pass " << k;
}

class SectionChange : public ::testing::TestWithParam<double> {};

// 2A33 while section 1 plays (the cut is at 1.0 s into a pass, or at 2.5 s
// when the next pass is already scheduled): no fade, the track plays on from
// where it is to the start of section 3, then loops section 3.
TEST_P(SectionChange, Code2A33DuringSection1PlaysOnToSection3ThenLoopsIt)
{
    SoundRig rig;
    rig.Sound.OnBGMChanged("1A11");
    rig.RunUntil(3.0 + GetParam());
    const std::int64_t cut = rig.Now();
    const std::int64_t position = cut - At(3.0);
    rig.Sound.OnBGMChanged("2A33");
    rig.RunUntil(3.0 + GetParam() + 5.5 + 5.0);

    EXPECT_TRUE(Matches(rig.Out, 0, At(3.0), *rig.A, 0));
    EXPECT_TRUE(Matches(rig.Out, At(3.0), position, *rig.A, 0));
    const std::int64_t rest = At(6.5) - position;
    EXPECT_TRUE(Matches(rig.Out, cut, rest, *rig.A, position));
    const std::int64_t pass = At(1.5);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(Matches(rig.Out, cut + rest + k * pass, pass, *rig.A, At(6.5))) << "pass " << k;
    EXPECT_EQ(rig.Sound.CurrentClip(), "A33");
    EXPECT_EQ(rig.Host.Loads["track_a"], 1);
}

INSTANTIATE_TEST_SUITE_P(CutPoints, SectionChange, ::testing::Values(1.0, 2.5), [](const auto& param) {
    return "At" + std::to_string(static_cast<int>(param.param * 10)) + "Tenths";
});

class TrackSwitch : public ::testing::TestWithParam<double> {};

TEST_P(TrackSwitch, Code1B11SwitchesTracksAtOnce)
{
    SoundRig rig;
    rig.Sound.OnBGMChanged("1A12");
    rig.RunUntil(GetParam());
    const std::int64_t cut = rig.Now();
    rig.Sound.OnBGMChanged("1B11");
    rig.RunUntil(GetParam() + 7.0);
    EXPECT_TRUE(Matches(rig.Out, 0, cut, *rig.A, 0));
    const std::int64_t pass = At(2.0);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(Matches(rig.Out, cut + k * pass, pass, *rig.B, 0)) << "pass " << k;
    EXPECT_EQ(rig.Sound.CurrentClip(), "B11");
}

// 6.0 s lies in the last second of the 6.5 s pass, when the next pass of A is
// already scheduled on the idle source: that pass must not play.
INSTANTIATE_TEST_SUITE_P(CutPoints, TrackSwitch, ::testing::Values(3.0, 6.0), [](const auto& param) {
    return "At" + std::to_string(static_cast<int>(param.param * 10)) + "Tenths";
});

TEST(SoundMasterMusic, StopCode3FadesOutToTheEndOfTheRunningSection)
{
    SoundRig rig;
    rig.Sound.OnBGMChanged("1A12");
    rig.RunUntil(2.0);
    rig.Sound.OnBGMChanged("6300");
    rig.RunUntil(9.0);

    EXPECT_TRUE(Matches(rig.Out, 0, At(5.4), *rig.A, 0));
    const double half = rig.Out[At(6.0)] / rig.A->Data()[2 * At(6.0)];
    EXPECT_NEAR(half, 0.5, 0.05);
    EXPECT_LT(rig.Out[At(6.49)], rig.A->Data()[2 * At(6.49)] * 0.05f);
    EXPECT_TRUE(Silent(rig.Out, At(6.5), At(9.0)));
    EXPECT_TRUE(rig.Logged("Time until delayed fade3.5"));
    EXPECT_FALSE(rig.Sound.IsPlayRoutineRunning());
    EXPECT_EQ(rig.Sound.CurrentClip(), "");
    EXPECT_FALSE(rig.Sound.IsPlaying());

    // The next code starts the music routine again, at full volume.
    const std::int64_t restart = rig.Now();
    rig.Sound.OnBGMChanged("1B11");
    rig.RunUntil(11.0);
    EXPECT_TRUE(Matches(rig.Out, restart, At(2.0), *rig.B, 0));
}

// Without a fade to time, a delayed change is made on the audio clock: the
// new section (or the silence of a stop) starts on the very frame where the
// running pass ends.
TEST(SoundMasterMusic, DelayedChangeWithoutFadeJoinsAtTheExactEndOfTheRunningPass)
{
    SoundRig rig;
    rig.Sound.OnBGMChanged("1A12");
    rig.RunUntil(2.0);
    rig.Sound.OnBGMChanged("4B11");
    rig.RunUntil(12.0);
    EXPECT_TRUE(Matches(rig.Out, 0, At(6.5), *rig.A, 0));
    for (int k = 0; k < 2; ++k)
        EXPECT_TRUE(Matches(rig.Out, At(6.5) + k * At(2.0), At(2.0), *rig.B, 0)) << "pass " << k;
    EXPECT_EQ(rig.Sound.CurrentClip(), "B11");
}

TEST(SoundMasterMusic, StopCode2StopsExactlyAtTheEndOfTheRunningPass)
{
    SoundRig rig;
    rig.Sound.OnBGMChanged("1A12");
    rig.RunUntil(5.8); // the next pass is already scheduled
    rig.Sound.OnBGMChanged("6200");
    rig.RunUntil(9.0);
    EXPECT_TRUE(Matches(rig.Out, 0, At(6.5), *rig.A, 0));
    EXPECT_TRUE(Silent(rig.Out, At(6.5), At(9.0)));
    EXPECT_FALSE(rig.Sound.IsPlayRoutineRunning());
    EXPECT_EQ(rig.Sound.CurrentClip(), "");
}

TEST(SoundMasterMusic, StopCode0StopsAtOnce)
{
    SoundRig rig;
    rig.Sound.OnBGMChanged("1A12");
    rig.RunUntil(2.0);
    const std::int64_t cut = rig.Now();
    rig.Sound.OnBGMChanged("6000");
    rig.RunUntil(4.0);
    EXPECT_TRUE(Matches(rig.Out, 0, cut, *rig.A, 0));
    EXPECT_TRUE(Silent(rig.Out, cut, rig.Now()));
    EXPECT_FALSE(rig.Sound.IsPlayRoutineRunning());
}

TEST(SoundMasterMusic, AtEndingEveryCodeStopsTheMusicAtOnce)
{
    SoundRig rig;
    rig.Sound.OnBGMChanged("1A12");
    rig.RunUntil(2.0);
    rig.Prefs.Ints["atEnding"] = 1;
    const std::int64_t cut = rig.Now();
    rig.Sound.OnBGMChanged("1B11");
    rig.RunUntil(5.0);
    EXPECT_TRUE(Silent(rig.Out, cut, rig.Now()));
    EXPECT_EQ(rig.Host.EffectResets, 1);
    EXPECT_EQ(rig.Host.Loads["track_b"], 0);
    EXPECT_TRUE(rig.Logged("Music waiting for restart"));
}

TEST(SoundMasterMusic, EndingAnimationStopsAtTheSectionEndAndStoresAtEnding)
{
    SoundRig rig;
    rig.Sound.OnBGMChanged("1A12");
    rig.RunUntil(2.0);
    rig.Sound.HandleEvent(Ossel::EventData(Ossel::EventID::OnEndingAnimation));
    EXPECT_EQ(rig.Prefs.Ints["atEnding"], 1);
    EXPECT_GE(rig.Prefs.Saves, 1);
    rig.RunUntil(8.0);
    EXPECT_TRUE(Matches(rig.Out, 0, At(5.4), *rig.A, 0));
    EXPECT_TRUE(Silent(rig.Out, At(6.5), At(8.0)));
}

TEST(SoundMasterMusic, NonLoopingSectionPlaysOnceThenStaysSilent)
{
    SoundRig rig;
    rig.Sound.OnBGMChanged("5B11");
    rig.RunUntil(6.0);
    const std::int64_t start = rig.FirstSound();
    ASSERT_GE(start, 0);
    EXPECT_LE(start, kFramesPerUpdate);
    EXPECT_TRUE(Matches(rig.Out, start, At(2.0), *rig.B, 0));
    EXPECT_TRUE(Silent(rig.Out, start + At(2.0), rig.Now()));
    // The queue still moves on afterwards.
    const std::int64_t next = rig.Now();
    rig.Sound.OnBGMChanged("1A11");
    rig.RunUntil(8.0);
    EXPECT_TRUE(Matches(rig.Out, next, At(2.0), *rig.A, 0));
}

struct BadCode {
    const char* code;
    const char* log;
};

void PrintTo(const BadCode& c, std::ostream* os) { *os << c.code; }

class FailedTask : public ::testing::TestWithParam<BadCode> {};

// A task that cannot start music must not leave the queue waiting for ever.
TEST_P(FailedTask, DoesNotStallTheQueue)
{
    SoundRig rig;
    rig.Sound.OnBGMChanged(GetParam().code);
    rig.Sound.OnBGMChanged("1B11");
    rig.RunUntil(3.0);
    if (*GetParam().log != '\0') {
        EXPECT_TRUE(rig.Logged(GetParam().log));
    }
    EXPECT_EQ(rig.Sound.CurrentClip(), "B11");
    const std::int64_t start = rig.FirstSound();
    ASSERT_GE(start, 0);
    EXPECT_LE(start, kFramesPerUpdate);
    EXPECT_TRUE(Matches(rig.Out, start, At(2.0), *rig.B, 0));
}

INSTANTIATE_TEST_SUITE_P(Codes, FailedTask,
                         ::testing::Values(BadCode{"1Z11", "Fail to load AudioClip"},
                                           BadCode{"1Q11", "Fail to load AudioClip"},
                                           BadCode{"1A99", "StartTime >= StopTime"},
                                           BadCode{"1A31", "StartTime >= StopTime"}, BadCode{"8A11", "does nothing"},
                                           BadCode{"6911", "does nothing"}, BadCode{"12", ""}),
                         [](const auto& param) { return std::string("Code_") + param.param.code; });

TEST(SoundMasterMusic, FailedCodeLeavesTheRunningLoopOnItsOwnTrack)
{
    SoundRig rig;
    rig.Sound.OnBGMChanged("1A11");
    rig.RunUntil(1.0);
    rig.Sound.OnBGMChanged("1B99"); // track B loads, its section does not exist
    rig.RunUntil(10.0);
    EXPECT_TRUE(rig.Logged("StartTime >= StopTime"));
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(Matches(rig.Out, k * At(3.0), At(3.0), *rig.A, 0)) << "pass " << k;
    EXPECT_EQ(rig.Sound.CurrentClip(), "A11");
}

TEST(SoundMasterMusic, AtEndingDropsCodesQueuedBeforeIt)
{
    SoundRig rig;
    rig.Sound.OnBGMChanged("1A12");
    rig.Sound.OnBGMChanged("3A33"); // waits behind the first code's task
    rig.Sound.OnBGMChanged("2B11");
    rig.Prefs.Ints["atEnding"] = 1;
    rig.Sound.OnBGMChanged("1A11");
    const std::int64_t cut = rig.Now();
    rig.RunUntil(4.0);
    EXPECT_TRUE(Silent(rig.Out, cut, rig.Now()));
    EXPECT_FALSE(rig.Sound.IsPlayRoutineRunning());
}

TEST(SoundMasterMusic, CuesBeforeInitAreIgnored)
{
    Platform::AudioEngine engine(kRate);
    Ossel::SoundMaster sound;
    sound.OnBGMChanged("1A11");
    sound.OnControl("1");
    sound.Update(kDt);
    EXPECT_FALSE(sound.IsPlayRoutineRunning());
}

TEST(SoundMasterMusic, CurrentLeftCountsDownToTheSectionEnd)
{
    SoundRig rig;
    rig.Sound.OnBGMChanged("1A12");
    rig.RunUntil(2.0);
    EXPECT_NEAR(rig.Sound.CurrentLeft(), 4.5, 1e-4);
    EXPECT_TRUE(rig.Sound.IsPlaying());
    // In the last second the next pass is already scheduled; the count still
    // follows what is heard.
    rig.RunUntil(6.0);
    EXPECT_NEAR(rig.Sound.CurrentLeft(), 0.5, 1e-4);
}

TEST(SoundMasterMusic, FadeCompleteCallbackRunsOnceAfterTheNextSchedule)
{
    SoundRig rig;
    int calls = 0;
    rig.Sound.FadeCompleteCallback.push_back([&] { ++calls; });
    rig.Sound.OnBGMChanged("1A12");
    EXPECT_EQ(calls, 1);
    rig.RunUntil(14.0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(rig.Sound.FadeCompleteCallback.empty());
}

TEST(SoundMasterMusic, MusicVolumeScalesBothSourcesAndIsClamped)
{
    SoundRig rig;
    rig.Sound.SetMusicVolume(0.0f);
    rig.Sound.OnBGMChanged("1A12");
    rig.RunUntil(8.0); // across a join onto the other source
    EXPECT_TRUE(Silent(rig.Out, 0, rig.Now()));
    rig.Sound.SetMusicVolume(5.0f);
    const std::int64_t from = rig.Now();
    rig.RunUntil(9.0);
    // Past the one-block glide the music is at full volume again.
    const std::int64_t probe = from + 2 * kFramesPerUpdate;
    EXPECT_TRUE(Matches(rig.Out, probe, 100, *rig.A, probe - At(6.5)));
}

TEST(SoundMasterMusic, UnreadableTablesLeaveTheGameSilentButRunning)
{
    SoundRig rig("A,x,1,0,\"unterminated\n", "");
    EXPECT_TRUE(rig.Logged("Audio/Config.csv"));
    rig.Sound.OnBGMChanged("1A11");
    rig.Sound.OnControl("1");
    rig.RunUntil(1.0);
    EXPECT_TRUE(Silent(rig.Out, 0, rig.Now()));
    EXPECT_TRUE(rig.Host.Timing.empty());
}

// The audio tables are read as the story tables are: a byte-order mark is
// not part of the first track id, and invalid bytes do not end the table.
TEST(SoundMasterMusic, TablesWithAByteOrderMarkKeepTheirFirstRow)
{
    SoundRig rig(std::string("\xEF\xBB\xBF") + kConfig, std::string("\xEF\xBB\xBF") + kControls);
    rig.Sound.OnBGMChanged("3A12");
    rig.Sound.OnControl("1");
    rig.RunUntil(3.0);
    EXPECT_EQ(rig.Host.Loads["track_a"], 1);
    EXPECT_EQ(rig.Sound.CurrentClip(), "A12");
    ASSERT_FALSE(rig.Host.Timing.empty());
    EXPECT_FALSE(rig.Host.Timing.front().first);
    EXPECT_FALSE(rig.Logged("failed"));
}

} // namespace
