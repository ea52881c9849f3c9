/*
 * Plays story progress into a running game fixture and checks what the achievement rules make of
 * it: what counts as earned, what the game services are told, which pop-up appears and which
 * preferences change. The usual path is to build a harness, start it, add chapters or pictures to
 * the story driver's state and run a progress check. The first check sets the baseline, so a test
 * that expects a pop-up runs one check before it adds the deciding progress. Start comes before
 * any use of the rules, which exist only once the managers are launched.
 */
#include "achievements/AchievementHarness.h"

#include "common/LogCapture.h"
#include "common/TempDir.h"
#include "platform/services/LocalGameServices.h"
#include "platform/storage/PrivateStorage.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"

#include <gtest/gtest.h>

namespace Ossel {
namespace {

using OsselTest::AchievementHarness;

// Counts name-update events from construction to destruction. The bus is given this object's own
// address, so the destructor has to take it off again; otherwise a later event could reach a dead
// observer.
struct NameUpdates : IEventObserver {
    NameUpdates() { EventHandler::Register(this, EventID::OnUpdateName); }
    ~NameUpdates() override { EventHandler::Remove(this); }
    void HandleEvent(const EventData&) override { ++Count; }
    int Count = 0;
};

// The settings screen as the rules see it.
struct SkipSettings : BaseUI, ISkipSettingView {
    void RefreshSkip() override { ++Refreshes; }
    int Refreshes = 0;
};

// Reads the title without asking whether the pop-up is open, so tests that care about visibility
// check IsUIOpen as well. With no such panel the harness returns "<missing>", which fails a
// comparison with a readable message.
std::string PopUpText(AchievementHarness& h) { return h.TextOf(UINameConfig::PushAchievementUI, "Text"); }

TEST(AchievementMasterTest, StartsTheServicesAndSignsInASecondLater)
{
    AchievementHarness h;
    // Captures from before the start, so messages logged while the managers come up are included.
    LogCapture log;
    h.Start();
    EXPECT_EQ(h.Services.Initialised, 1);
    EXPECT_EQ(ManagerHooks::Get().Achievements, &h.Rules());
    // The sign-in must fall after frame 45 and by frame 55. The window leaves room for rounding of
    // the delay to whole frames.
    h.Frames(45);
    EXPECT_EQ(h.Services.SignInAttempts, 0);
    h.Frames(10);
    EXPECT_EQ(h.Services.SignInAttempts, 1);
    EXPECT_TRUE(log.Contains("Failed to authenticate"));
    // A failed sign-in must not go on to ask for the list of achievements.
    EXPECT_EQ(h.Services.ListLoads, 0);
}

TEST(AchievementMasterTest, ASuccessfulSignInLoadsTheServicesList)
{
    AchievementHarness h;
    // Set before the start, because the sign-in runs by itself during the frames that follow.
    h.Services.SignInWorks = true;
    LogCapture log;
    h.Start();
    h.Frames(55);
    EXPECT_TRUE(log.Contains("Authenticated, checking achievements"));
    EXPECT_TRUE(log.Contains("Error: no achievements found"));
    EXPECT_EQ(h.Services.ListLoads, 1);
}

// The first check fills the table silently; a later one pops up what became
// earned since, once; every check reports every earned achievement again.
TEST(AchievementMasterTest, PopsUpOnlyWhatBecameEarnedAfterTheFirstCheck)
{
    AchievementHarness h;
    h.Start();
    h.Unlock({"2211"});
    h.Rules().CheckProgress();
    // Chapter 2211 alone earns achievement 6. The entry is set and reported, yet no pop-up opens
    // because this is the baseline check.
    EXPECT_EQ(h.Rules().unlockedAchievements[6], 1);
    EXPECT_TRUE(h.Rules().dataInit);
    EXPECT_FALSE(h.Panels().IsUIOpen(UINameConfig::PushAchievementUI));
    EXPECT_EQ(h.Services.ReportsOf("achievement_a_drop_in_the_ocean"), 1);

    // The two chapters earn achievement 7 as a pair. Its report count goes to 1 while that of
    // achievement 6 goes to 2, since the check reports earlier ones again.
    h.Unlock({"920", "1606"});
    h.Rules().CheckProgress();
    EXPECT_TRUE(h.Panels().IsUIOpen(UINameConfig::PushAchievementUI));
    EXPECT_EQ(PopUpText(h), "Feed the Demon");
    EXPECT_EQ(h.Rules().unlockedAchievements[7], 1);
    EXPECT_EQ(h.Services.ReportsOf("achievement_feed_the_demon"), 1);
    EXPECT_EQ(h.Services.ReportsOf("achievement_a_drop_in_the_ocean"), 2);
    for (const auto& report : h.Services.Reports) {
        EXPECT_EQ(report.second, 100.0);
    }

    // The pop-up is closed first, so that a repeated one would be noticed after the next check.
    h.Panels().HideUI(UINameConfig::PushAchievementUI);
    h.Rules().CheckProgress();
    EXPECT_FALSE(h.Panels().IsUIOpen(UINameConfig::PushAchievementUI));
    EXPECT_EQ(h.Services.ReportsOf("achievement_feed_the_demon"), 2);
    // Entries 6 and 7 are left out because they are earned; the other numbers from 1 to 15 must
    // still be 0.
    for (int n : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15}) {
        EXPECT_EQ(h.Rules().unlockedAchievements[static_cast<std::size_t>(n)], 0) << n;
    }
}

TEST(AchievementMasterTest, ASignedInPlayerSeesNoPopUp)
{
    AchievementHarness h;
    h.Services.SignInWorks = true;
    h.Start();
    h.Frames(55);
    // This baseline check comes before chapter 3030 is added, so without the sign-in the next
    // check would have cause for a pop-up.
    h.Rules().CheckProgress();
    h.Unlock({"3030"});
    h.Rules().CheckProgress();
    EXPECT_EQ(h.Rules().unlockedAchievements[4], 1);
    EXPECT_EQ(h.Services.ReportsOf("achievement_forging_your_destiny"), 1);
    // A null panel says more than a closed one: the pop-up was never even created.
    EXPECT_EQ(h.Panels().GetUI(UINameConfig::PushAchievementUI), nullptr);
}

// The story driver reaches the rules through the runtime's hooks: a chapter
// anchor runs a check, a decision in the fantasy scene the first achievement.
TEST(AchievementMasterTest, TheStoryDriverAndTheFantasySceneReachTheRules)
{
    AchievementHarness h;
    h.Start();
    // Chapter 1605 is half of achievement 8 and earns nothing alone, but its anchor already runs
    // the baseline check. Chapter 919 then completes the pair and the pop-up follows.
    h.Driver().UnlockAnchor("1605");
    EXPECT_TRUE(h.Rules().dataInit);
    h.Driver().UnlockAnchor("919");
    EXPECT_EQ(PopUpText(h), "Don't Feed the Demon");
    // Goes through the hook and not the harness, as the runtime would. The report is sent straight
    // away, without a progress check.
    ManagerHooks::Get().Achievements->ReportAC1();
    EXPECT_EQ(h.Services.ReportsOf("achievement_dev_mode"), 1);
    h.Driver().isEndChapter = true;
    h.Rules().CheckProgress();
    EXPECT_EQ(h.Rules().unlockedAchievements[1], 1);
    EXPECT_EQ(PopUpText(h), "Dev Mode");
}

TEST(AchievementMasterTest, PicturesCountFromThePreferenceOrTheSnapshot)
{
    AchievementHarness h;
    h.Start();
    // An empty baseline, so that the pictures added below count as newly earned.
    h.Rules().CheckProgress();
    // Achievement 10 needs pictures 2, 6 and 9. Two come from preferences and the third from the
    // story state, so the rule holds only if both sources are read for one check.
    h.Platform.Prefs.SetInt("CG_2", 1);
    h.Platform.Prefs.SetInt("CG_6", 1);
    h.Driver().State()->Data().CGs["9"] = true;
    // A picture listed as false does not count as seen, so achievement 2, which needs picture 11,
    // stays at 0.
    h.Driver().State()->Data().CGs["11"] = false;
    h.Rules().CheckProgress();
    EXPECT_EQ(h.Rules().unlockedAchievements[10], 1);
    EXPECT_EQ(h.Rules().unlockedAchievements[2], 0);
    EXPECT_EQ(PopUpText(h), "Beast-man Fanatic!");
}

TEST(AchievementMasterTest, RouteProgressUntilTheLastAchievementIsEarned)
{
    AchievementHarness h;
    h.Start();
    const auto route = AchievementRules::RouteChapters();
    // 130 of the 286 route chapters at a scale of 110 give 130 / 286 * 110 = 50 percent.
    for (std::size_t i = 0; i < 130; ++i) {
        h.Driver().UnlockChapters.push_back(std::to_string(route[i]));
    }
    h.Rules().CheckProgress();
    EXPECT_NEAR(h.Rules().ac15Progress, 50.0f, 1e-3f);

    LogCapture log;
    h.Rules().DebugCheckAc15Conditions();
    // The message lists the chapters still missing in route order, with a comma and a space after
    // each one, the last included.
    std::string expected = "Unreached AC15 conditions: ";
    for (std::size_t i = 130; i < route.size(); ++i) {
        expected += std::to_string(route[i]) + ", ";
    }
    EXPECT_TRUE(log.Contains(expected));
}

TEST(AchievementMasterTest, Chapter161SwitchesTheNameOnce)
{
    struct Case {
        const char* What;
        std::optional<bool> Before;
        bool After;
        int Updates;
    };
    // Updates serves twice, as the number of events and as the expected preference value, because
    // both change only when the name is switched for the first time. An existing value, even
    // false, is left alone.
    for (const auto& c : {Case{"no name yet", std::nullopt, true, 1}, Case{"name switched off", false, false, 0},
                          Case{"name switched on", true, true, 0}}) {
        AchievementHarness h;
        h.Start();
        auto& globals = h.Driver().State()->Data().GlobalVariables;
        if (c.Before) {
            globals["Name"] = *c.Before;
        }
        // Declared after the harness and therefore destroyed before it, in each round of the loop.
        NameUpdates updates;
        h.Rules().CheckProgress();
        EXPECT_EQ(updates.Count, 0) << c.What;
        h.Unlock({"161"});
        // Two checks in a row: the second finds the name already set and must not send another
        // event.
        h.Rules().CheckProgress();
        h.Rules().CheckProgress();
        EXPECT_EQ(globals.at("Name"), c.After) << c.What;
        EXPECT_EQ(updates.Count, c.Updates) << c.What;
        EXPECT_EQ(h.Platform.Prefs.GetInt("OsselName", 0), c.Updates) << c.What;
    }
}

TEST(AchievementMasterTest, EndChaptersTurnTheSkipModeOff)
{
    AchievementHarness h;
    h.Start();
    // Registered before the panel is shown by name, since the generic show builds the class
    // registered at that moment.
    h.Panels().RegisterPanel<SkipSettings>(UINameConfig::SettingsPanel);
    auto* settings = dynamic_cast<SkipSettings*>(h.Panels().ShowUI(UINameConfig::SettingsPanel));
    ASSERT_NE(settings, nullptr);
    // Chapter 3310 is the counterexample and changes nothing. Chapter 3309 then takes the longer
    // way through the driver's anchor.
    h.Rules().EndChapterCheck("3310");
    EXPECT_EQ(h.Platform.Prefs.GetInt("endchapter", 0), 0);
    EXPECT_EQ(settings->Refreshes, 0);
    h.Driver().UnlockAnchor("3309");
    EXPECT_EQ(h.Platform.Prefs.GetInt("endchapter", 0), 1);
    EXPECT_EQ(settings->Refreshes, 1);
}

TEST(AchievementMasterTest, ReportResultsAreLoggedAndPartialReportsNeedAPositivePercent)
{
    AchievementHarness h;
    h.Start();
    LogCapture log;
    h.Rules().ReportAchievement("achievement_foodie");
    EXPECT_TRUE(log.Contains("Achievement achievement_foodie"));
    EXPECT_TRUE(log.Contains("Successfully reported achievement progress"));
    h.Services.ReportsWork = false;
    h.Rules().ReportAchievement("achievement_foodie");
    EXPECT_TRUE(log.Contains("Failed to report achievement"));
    h.Services.ReportsWork = true;
    // Clears the two full reports sent above, so that the list shows just what the partial reports
    // add.
    h.Services.Reports.clear();
    h.Rules().ReportAchievementPercentage("achievement_marching_onwards", 0.0f);
    EXPECT_TRUE(h.Services.Reports.empty());
    h.Rules().ReportAchievementPercentage("achievement_marching_onwards", 40.0f);
    ASSERT_EQ(h.Services.Reports.size(), 1U);
    EXPECT_EQ(h.Services.Reports[0].second, 40.0);
    EXPECT_TRUE(log.Contains("Successfully reported achievement progress. Percent: 40achievement_marching_onwards"));
}

// The desktop services keep one entry per earned achievement however often
// the rules report it, and do not write their file again for a repeat.
TEST(AchievementMasterTest, TheDesktopServicesKeepEachAchievementOnce)
{
    // These outlive the harness, because they are declared before it and the platform services
    // keep a plain pointer to the desktop services.
    TempDir dir;
    Platform::PrivateStorage storage(dir.Path());
    Platform::LocalGameServices services(storage);
    AchievementHarness h;
    h.Start();
    // Starting installs the recording services, so the swap has to come after it.
    PlatformServices::Get().GameServices = &services;
    h.Unlock({"920", "1606", "3030"});
    h.Rules().CheckProgress();
    ASSERT_TRUE(storage.Exists(Platform::LocalGameServices::kFileName));
    // With the file deleted, any new write would bring it back. The second check reports the same
    // achievements again, and the file must stay away.
    ASSERT_TRUE(storage.Delete(Platform::LocalGameServices::kFileName).ok());
    h.Rules().CheckProgress();
    EXPECT_FALSE(storage.Exists(Platform::LocalGameServices::kFileName));
    std::vector<Platform::AchievementProgress> list;
    // The file is gone by now, so these entries come from what the services hold in memory.
    services.LoadAchievements([&](const std::vector<Platform::AchievementProgress>& l) { list = l; });
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0].id, "achievement_feed_the_demon");
    EXPECT_EQ(list[1].id, "achievement_forging_your_destiny");
    EXPECT_TRUE(list[0].completed && list[1].completed);
}

} // namespace
} // namespace Ossel
