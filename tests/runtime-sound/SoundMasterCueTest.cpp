#include <gtest/gtest.h>

#include "runtime-sound/SoundRig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/sound/MusicCode.h"

namespace {

using namespace SoundTest;

struct Fired {
    std::string id;
    std::int64_t at;
};

// Controllers at 2.0 s and 5.5 s of section A12: nothing fires while another
// section plays; once A12 is set up they fire as playback passes their times,
// and the game clock restarts 4 s after the second.
TEST(SoundMasterCue, ControlCueFiresAtPlaybackPositionsAndRestartsTheClock)
{
    SoundRig rig;
    std::vector<Fired> fired;
    auto connection = rig.Sound.SpecialEvent.Subscribe([&](Ossel::SoundMaster&, const Ossel::SoundCueEventArgs& e) {
        fired.push_back({e.SpecialEventId, rig.Now()});
    });

    rig.Sound.OnControl("1");
    ASSERT_EQ(rig.Host.Timing.size(), 1u);
    EXPECT_FALSE(rig.Host.Timing[0].first);
    EXPECT_TRUE(rig.Host.Story["3"]);

    rig.Sound.OnBGMChanged("1A11"); // another section: its 2.0 s must not count
    rig.RunUntil(2.5);
    EXPECT_TRUE(fired.empty());

    const std::int64_t start = rig.Now();
    rig.Sound.OnBGMChanged("1A12");
    rig.RunUntil(15.0);

    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].id, "2000");
    EXPECT_EQ(fired[1].id, "3001");
    const std::int64_t first = fired[0].at - start;
    const std::int64_t second = fired[1].at - start;
    EXPECT_GE(first, At(2.0));
    EXPECT_LT(first, At(2.0) + kFramesPerUpdate);
    EXPECT_GE(second, At(5.5));
    EXPECT_LT(second, At(5.5) + kFramesPerUpdate);

    ASSERT_EQ(rig.Host.Timing.size(), 2u);
    EXPECT_TRUE(rig.Host.Timing[1].first);
    const std::int64_t held = rig.Host.Timing[1].second - fired[1].at;
    EXPECT_GE(held, At(4.0));
    EXPECT_LE(held, At(4.0) + 2 * kFramesPerUpdate);
    EXPECT_TRUE(rig.Logged("StartTiming"));
}

// With no sound device the audio clock follows frame time, so a cue still
// fires and the held game clock is released.
TEST(SoundMasterCue, CueCompletesWithoutASoundDevice)
{
    SoundRig rig;
    rig.Engine.SetFrameDriven(true);
    int fired = 0;
    auto connection =
        rig.Sound.SpecialEvent.Subscribe([&](Ossel::SoundMaster&, const Ossel::SoundCueEventArgs&) { ++fired; });
    rig.Sound.OnControl("1");
    rig.Sound.OnBGMChanged("1A12");
    // Nothing renders: only the engine's own pump moves the clock.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        rig.Sound.Update(kDt);
        rig.Routines.Step(kDt);
    }
    EXPECT_EQ(fired, 2);
    ASSERT_EQ(rig.Host.Timing.size(), 2u);
    EXPECT_TRUE(rig.Host.Timing[1].first);
}

// An unknown cue or a broken trigger cell fails the cue; holding the clock
// for it would stop the story for good.
TEST(SoundMasterCue, FailingCueLeavesTheClockRunning)
{
    for (const char* id : {"9", "2"}) {
        SoundRig rig;
        rig.Sound.OnControl(id);
        rig.RunUntil(1.0);
        EXPECT_TRUE(rig.Host.Timing.empty()) << id;
        EXPECT_TRUE(rig.Logged("control cue " + std::string(id) + " failed")) << id;
    }
}

// Rebuilding the story state (a chapter jump after the ending) drops the cue
// still waiting for its clip and gives the clock back at once; the dropped cue
// neither fires nor takes the clock again when that clip plays later.
TEST(SoundMasterCue, RebuiltStateReleasesTheClockAPendingCueHolds)
{
    SoundRig rig;
    int fired = 0;
    auto connection =
        rig.Sound.SpecialEvent.Subscribe([&](Ossel::SoundMaster&, const Ossel::SoundCueEventArgs&) { ++fired; });
    rig.Sound.OnControl("1");
    rig.RunUntil(1.0);
    ASSERT_EQ(rig.Host.Timing.size(), 1u);

    rig.Sound.HandleEvent(Ossel::ReconstructStateEvent());
    ASSERT_EQ(rig.Host.Timing.size(), 2u);
    EXPECT_TRUE(rig.Host.Timing[1].first);

    rig.Sound.OnBGMChanged("1A12");
    rig.RunUntil(15.0);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(rig.Host.Timing.size(), 2u);

    rig.Sound.HandleEvent(Ossel::ReconstructStateEvent()); // nothing held: the clock is left alone
    EXPECT_EQ(rig.Host.Timing.size(), 2u);
}

TEST(SoundMasterEffects, EffectsOverlapWhenOnAndAreSilentWhenOff)
{
    SoundRig rig;
    const auto click = AudioTest::ConstantClip(1600, kRate, 0.25f);
    rig.Sound.SetSoundON(false);
    rig.Sound.PlayEffect(click);
    rig.Frames(2);
    EXPECT_TRUE(Silent(rig.Out, 0, rig.Now()));

    rig.Sound.SetSoundON(true);
    EXPECT_TRUE(rig.Sound.SoundON());
    rig.Sound.PlayEffect(click);
    rig.Frames(1);
    rig.Sound.PlayEffect(click);
    rig.Frames(4);
    const std::int64_t base = 2 * kFramesPerUpdate;
    EXPECT_FLOAT_EQ(rig.Out[base], 0.25f);
    EXPECT_FLOAT_EQ(rig.Out[base + kFramesPerUpdate], 0.5f); // two at once
    EXPECT_FLOAT_EQ(rig.Out[base + 2 * kFramesPerUpdate], 0.25f);
    EXPECT_FLOAT_EQ(rig.Out[base + 3 * kFramesPerUpdate - 1], 0.25f);
    EXPECT_FLOAT_EQ(rig.Out[base + 3 * kFramesPerUpdate], 0.0f);
}

TEST(SoundMasterEvents, AttachesToTheStoryOnceAtInit)
{
    SoundRig rig;
    EXPECT_EQ(rig.Host.Attaches, 1);
    rig.Sound.Init(); // a second Init does nothing
    EXPECT_EQ(rig.Host.Attaches, 1);
}

struct CodeCase {
    const char* code;
    Ossel::MusicCode::Action kind;
    bool fade, loop, skip, delay;
    const char* start;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.code; }

class MusicCodeModes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(MusicCodeModes, ModeDigitSelectsTheAction)
{
    const CodeCase c = GetParam();
    const auto code = Ossel::MusicCode::Parse(c.code);
    EXPECT_EQ(code.Kind, c.kind);
    if (c.kind == Ossel::MusicCode::Action::Nothing) return;
    EXPECT_EQ(code.Fade, c.fade);
    EXPECT_EQ(code.Delay, c.delay);
    if (c.kind == Ossel::MusicCode::Action::Play) {
        EXPECT_EQ(code.Loop, c.loop);
        EXPECT_EQ(code.Skip, c.skip);
        EXPECT_EQ(code.Clip, std::string(c.code).substr(1));
        EXPECT_EQ(code.StartSection, c.start);
    }
}

using Ossel::MusicCode;
INSTANTIATE_TEST_SUITE_P(Codes, MusicCodeModes,
                         ::testing::Values(CodeCase{"1A12", MusicCode::Action::Play, false, true, true, false, "1"},
                                           CodeCase{"2A33", MusicCode::Action::Play, true, true, false, false, "3"},
                                           CodeCase{"3A02", MusicCode::Action::Play, true, true, true, true, "2"},
                                           CodeCase{"4B12", MusicCode::Action::Play, false, true, true, true, "1"},
                                           CodeCase{"5B12", MusicCode::Action::Play, false, false, true, true, "1"},
                                           CodeCase{"7C12", MusicCode::Action::Play, true, false, true, true, "1"},
                                           CodeCase{"6000", MusicCode::Action::Stop, false, false, false, false, ""},
                                           CodeCase{"6100", MusicCode::Action::Stop, true, false, false, false, ""},
                                           CodeCase{"6200", MusicCode::Action::Stop, false, false, false, true, ""},
                                           CodeCase{"6300", MusicCode::Action::Stop, true, false, false, true, ""},
                                           CodeCase{"6400", MusicCode::Action::Nothing, false, false, false, false, ""},
                                           CodeCase{"8A12", MusicCode::Action::Nothing, false, false, false, false, ""},
                                           CodeCase{"1A1", MusicCode::Action::Nothing, false, false, false, false, ""}),
                         [](const auto& param) { return std::string("Code_") + param.param.code; });

} // namespace
