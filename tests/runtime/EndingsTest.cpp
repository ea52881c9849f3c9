/*
 * Follows what happens when the story reaches its late chapters: hooks called, panels shown,
 * preferences set and bus events sent. Fakes stand in for the achievement and sound hooks and
 * record their calls, while the harness moves the game on by frames of 20 ms or by longer skips.
 * Several tests count frames to just before and just after a deadline, so a change to a delay in
 * the game means new numbers here.
 */
#include "runtime/ManagerHarness.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"

#include <gtest/gtest.h>

namespace Ossel {
namespace {

using Larkspur::TimeSpan;
using OsselTest::ManagerHarness;

// The hooks write to one list with a tag before the chapter, so a test can compare the order of
// calls across hooks as well as their arguments.
struct FakeAchievements : IAchievementHooks {
    std::vector<std::string> Calls;
    void CheckReveiew(const std::string& c) override { Calls.push_back("review:" + c); }
    void CheckEndOfChapter(const std::string& c) override { Calls.push_back("end:" + c); }
    void CheckProgress(const std::string& c) override { Calls.push_back("progress:" + c); }
    void ReportAC1() override { Calls.push_back("ac1"); }
    void RequestReview() override { Calls.push_back("store-review"); }
};

struct FakeSound : ISoundHooks {
    std::vector<std::pair<bool, bool>> Stops;
    void StopMusic(bool fade, bool delay) override { Stops.emplace_back(fade, delay); }
};

struct Recorder : IEventObserver {
    std::vector<EventID> Seen;
    void HandleEvent(const EventData& e) override { Seen.push_back(e.eid); }
};

class EndingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before Launch, so that calls made during the start would be recorded too. The exact
        // lists compared in the tests therefore also show that the start made none.
        ManagerHooks::Get().Achievements = &achievements;
        ManagerHooks::Get().Sound = &sound;
        h.Launch();
    }

    ManagerHarness h;
    FakeAchievements achievements;
    FakeSound sound;
};

TEST_F(EndingsTest, ReachedChaptersAreCheckedAndListedOnce)
{
    // The first call adds "7" to the list and runs the review check. The second repeats the end
    // and progress checks but neither the review check nor the entry. Chapter "1" is there from
    // the launch.
    h.Driver().UnlockAnchor("7");
    h.Driver().UnlockAnchor("7");
    EXPECT_EQ(achievements.Calls, (std::vector<std::string>{"review:7", "end:7", "progress:7", "end:7", "progress:7"}));
    EXPECT_EQ(h.Driver().UnlockChapters, (std::vector<std::string>{"1", "7"}));
}

TEST_F(EndingsTest, CreditsChapterStartsTheCreditsWhichThenStayDone)
{
    h.Driver().UnlockAnchor("3030");
    EXPECT_EQ(sound.Stops, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_EQ(h.Platform.Prefs.GetInt("bonusMenus", 0), 1);
    h.Frames(150);
    // Reached again: the routine starts anew and waits its 4 s again.
    h.Driver().UnlockAnchor("3030");
    // 150 frames were 3 s of the first wait, and these 199 are 3.98 s of the second. Had the first
    // routine gone on, its 4 s would have ended about 3 s ago and the panel would be up. Two more
    // frames make 4.02 s.
    h.Frames(199);
    EXPECT_FALSE(h.Panels.WasShown("TransitionPanel"));
    h.Frames(2);
    EXPECT_TRUE(h.Panels.WasShown("TransitionPanel"));
    EXPECT_EQ(h.Platform.Prefs.GetInt("atEnding", 0), 1);
    EXPECT_EQ(h.Platform.Prefs.GetInt("showRestart", 0), 1);
    // With "showRestart" set the credits do nothing.
    sound.Stops.clear();
    h.Driver().UnlockAnchor("3030");
    EXPECT_TRUE(sound.Stops.empty());
}

TEST_F(EndingsTest, EndingTwoShowsTheEndingPanelAndOpensTheBonusMenus)
{
    Recorder bus;
    EventHandler::Register(&bus, EventID::OnEndingAnimation);
    // The default leads to chapter 3, whose ending "2" comes 16 s in.
    h.Skip(TimeSpan::FromSeconds(60 + 1800 + 3600 + 3600 + 2 + 30 + 17));
    // The skip ends 17 s into chapter 3, one second past the ending.
    EXPECT_TRUE(h.Panels.WasShown("EndingPanel"));
    EXPECT_EQ(bus.Seen, std::vector<EventID>{EventID::OnEndingAnimation});
    EXPECT_EQ(h.Platform.Prefs.GetInt("bonusMenus", 0), 1);
}

TEST_F(EndingsTest, EndStateKeepsClearingTheCutsceneFlagWhileRestartIsOffered)
{
    h.Platform.Prefs.SetInt("showRestart", 1);
    h.Driver().State()->Data().GlobalVariables["1"] = true;
    h.Game->StartEndState();
    EXPECT_FALSE(h.Driver().State()->GlobalVariables().at("1"));
    EXPECT_TRUE(h.Platform.Storage.Exists("/data.bin"));
    h.Driver().State()->Data().GlobalVariables["1"] = true;
    // One second of frames is enough for the running end state to clear the flag again.
    h.Frames(50);
    EXPECT_FALSE(h.Driver().State()->GlobalVariables().at("1"));
    h.Platform.Prefs.SetInt("showRestart", 0);
    // Lets the end state see that restart is no longer offered before the flag is set once more.
    // The 100 frames after that, 2 s, must leave it alone.
    h.Frames(50);
    h.Driver().State()->Data().GlobalVariables["1"] = true;
    h.Frames(100);
    EXPECT_TRUE(h.Driver().State()->GlobalVariables().at("1"));
}

TEST(SceneDecisionTest, DecisionsArePresentedInTheWayOfTheScene)
{
    struct Case {
        const char* Scene;
        int ChoicesAtOnce;
        bool FancyPanel;
    };
    // The skip below stops at the decision. In FancyScene it raises one choice event, the fancy
    // panel and one "ac1" call at once; in MenuScene it raises none of these. The 60 further
    // frames, 1.2 s, must not add a choice event in either scene.
    for (const auto& c : {Case{"FancyScene", 1, true}, Case{"MenuScene", 0, false}}) {
        SCOPED_TRACE(c.Scene);
        ManagerHarness run;
        FakeAchievements local;
        ManagerHooks::Get().Achievements = &local;
        run.Launch();
        SceneTracker::SceneLoaded(c.Scene);
        Recorder bus;
        EventHandler::Register(&bus, EventID::OnCreateChoice);
        run.Skip(TimeSpan::FromSeconds(60 + 1800 + 3600 + 3600 + 2));
        EXPECT_EQ(static_cast<int>(bus.Seen.size()), c.ChoicesAtOnce);
        EXPECT_EQ(run.Panels.WasShown("FancyChoicePanel"), c.FancyPanel);
        EXPECT_EQ(std::count(local.Calls.begin(), local.Calls.end(), "ac1"), c.FancyPanel ? 1 : 0);
        run.Frames(60);
        EXPECT_EQ(static_cast<int>(bus.Seen.size()), c.ChoicesAtOnce);
        // The hook is a plain pointer to `local`, which dies at the end of this pass, before `run`
        // does.
        ManagerHooks::Get().Achievements = nullptr;
    }
}

TEST_F(EndingsTest, StoreReviewIsAskedAtMostEverySevenMinutes)
{
    h.Platform.NextRandom = 1;
    // 420 s of frames, give or take what float sums lose.
    h.Frames(20950);
    // 20950 frames are 419 s, just short of the limit; the next 100 bring it to 421 s. The request
    // resets the timer, which then holds about one second, hence the bound of 2.
    EXPECT_EQ(std::count(achievements.Calls.begin(), achievements.Calls.end(), "store-review"), 0);
    h.Frames(100);
    EXPECT_EQ(std::count(achievements.Calls.begin(), achievements.Calls.end(), "store-review"), 1);
    EXPECT_LT(h.Game->reviewTimer, 2.0f);
    // With 0 drawn instead of 1, another 422 s pass without a second request.
    h.Platform.NextRandom = 0;
    h.Frames(21100);
    EXPECT_EQ(std::count(achievements.Calls.begin(), achievements.Calls.end(), "store-review"), 1);
}

} // namespace
} // namespace Ossel
