// The story state is replaced by a language switch, a restart, a chapter jump
// and a relaunch; the panel manager and the sound manager must follow every
// new state, not only the one they found at start-up.

#include "ui/PanelHarness.h"

#include "platform/audio/AudioEngine.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/language/LanguageMaster.h"
#include "runtime/sound/SoundSetup.h"
#include "story/utility/ChronoTaskExecutor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ossel {
namespace {

using Larkspur::TimeSpan;
using OsselTest::PanelHarness;

struct PerformanceRecorder : IEventObserver {
    int Seen = 0;
    void HandleEvent(const EventData& e) override { Seen += e.eid == EventID::OnShowEndPerformance ? 1 : 0; }
};

// The managers with the sound manager on an engine without a device.
class SoundPanelHarness : public PanelHarness {
public:
    SoundPanelHarness() { InstallSoundManager(Engine, RuntimeSoundHost::TrackDecoding::InFrame); }
    // The sound manager's sources live on the engine: end it first.
    ~SoundPanelHarness() { RemoveSoundManager(); }

    Platform::AudioEngine Engine;
};

struct Replacement {
    const char* Name;
    std::function<void(SoundPanelHarness&)> Replace;
};

TEST(StoryReplacementTest, PanelAndSoundManagersFollowEveryNewStoryState)
{
    const std::vector<Replacement> cases = {
        {"language switch",
         [](SoundPanelHarness&) { LanguageMaster::Instance()->SwitchLanguage(SystemLanguage::French); }},
        {"restart", [](SoundPanelHarness& h) { h.Driver().RestartGame(); }},
        {"chapter jump",
         [](SoundPanelHarness& h) {
             Corvel::Utility::ChronoTaskExecutor::Instance().Clear();
             h.Driver().SetState(std::make_unique<Larkspur::UserState>(h.Driver().Tables(), "1",
                                                                       TimeMaster::Instance()->GameTime(), true));
             JumpProgressEvent().Send();
         }},
        {"relaunch", [](SoundPanelHarness& h) { h.Relaunch(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SoundPanelHarness h;
        h.Launch();
        h.Skip(TimeSpan::FromHours(1));
        h.Game->OnApplicationFocus(false);
        h.Game->OnApplicationFocus(true);
        c.Replace(h);
        PerformanceRecorder bus;
        EventHandler::Register(&bus, EventID::OnShowEndPerformance);
        // Chapter 1 ends in a decision whose default leads to chapter 3 after
        // 2 h 31 min 32 s; its special event 0013 and control cue 1 come 11 s in.
        const auto chapterOne = h.Driver().State()->Progression().front()->InitTime;
        const auto inChapterThree = chapterOne + TimeSpan::FromSeconds(60 + 1800 + 3600 + 3600 + 2 + 30 + 1);
        h.Skip(inChapterThree - TimeMaster::Instance()->GameTime());
        ASSERT_EQ(h.Driver().State()->Progression().back()->ChapterId, "3");
        ASSERT_TRUE(TimeMaster::Instance()->Timing);
        h.Skip(TimeSpan::FromSeconds(12));
        EXPECT_EQ(bus.Seen, 1);
        // The sound manager took the cue: it holds the clock and marks the
        // sequence in the state that raised it.
        EXPECT_FALSE(TimeMaster::Instance()->Timing);
        const auto& globals = h.Driver().State()->GlobalVariables();
        const auto sequence = globals.find("3");
        EXPECT_TRUE(sequence != globals.end() && sequence->second);
        EventHandler::Remove(&bus);
    }
}

} // namespace
} // namespace Ossel
