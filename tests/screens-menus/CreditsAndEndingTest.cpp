/*
 * Plays the closing screens of the game in simulated time: the credits that lead back to the
 * title, the ending screen, and the card that follows it. Both fixtures start the game as a later
 * launch, then the tests click widgets directly, step frames and look at which panels are open. An
 * EndingRecorder on the event bus collects the ending ids, so a repeated announcement shows up as
 * a second entry. Delays are pinned by checking shortly before and shortly after the expected
 * moment.
 */
#include "MenuHarness.h"

#include "platform/widgets/Button.h"
#include "runtime/core/IPanelHost.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/language/LanguageMaster.h"
#include "screens/menus/ChatScenes.h"
#include "screens/menus/EndingUI.h"
#include "screens/menus/GameOverPanel.h"
#include "screens/menus/MainUI.h"

#include <gtest/gtest.h>

namespace Ossel {
namespace {

using OsselTest::EndingRecorder;
using OsselTest::MenuHarness;

class InTheChat : public ::testing::Test {
protected:
    // GoogleTest skips the test body when an ASSERT fails in SetUp, so the tests can rely on an
    // active classic scene and a closed transition panel.
    void SetUp() override
    {
        h.StartAgain();
        auto* title = h.Panels().ShowUI<MainUI>(UINameConfig::MainPanel);
        ASSERT_NE(title, nullptr);
        title->OnPointerClick({});
        // The tap only begins the change of scene. Three seconds cover both the scene load and the
        // hiding of the transition panel, which the credits use again.
        h.Seconds(3.0f);
        ASSERT_EQ(h.World.Scenes().ActiveScene(), ChatScenes::Classic);
        ASSERT_FALSE(h.Open(UINameConfig::TransitionPanel));
    }

    // What the story driver does 4 s after the true ending.
    void StartCredits()
    {
        auto* host = IPanelHost::Current();
        host->ShowPanel(UINameConfig::TransitionPanel, {});
        // Playback is reached through ICreditsScreen, so the test does not depend on the panel's
        // concrete class. A failing ASSERT here leaves this helper only, not the test that called
        // it.
        auto* credits = dynamic_cast<ICreditsScreen*>(host->FindPanel(UINameConfig::TransitionPanel));
        ASSERT_NE(credits, nullptr);
        credits->PlaybackCredits();
    }

    // Members are destroyed in reverse order, so the recorder leaves the event bus while the
    // harness still exists. It also listens during SetUp, and an ending announced there would
    // break the exact comparisons below.
    MenuHarness h;
    EndingRecorder endings;
};

TEST_F(InTheChat, CreditsReturnToTheTitleAfterSixtyOneSecondsAndTheNextStartIsClassic)
{
    // With global "1" set, a tap on the title would lead to the fantasy scene. Setting it here
    // makes the reset by the credits visible, both in the variable and in the classic start at the
    // end.
    StateMaster::Instance()->State()->Data().GlobalVariables["1"] = true;
    h.Panels().ShowUI(UINameConfig::SearchPanel);
    StartCredits();
    EXPECT_EQ(h.PanelOrder().back(), UINameConfig::TransitionPanel);
    // The end is bracketed: nothing may have happened at 60.5 s, and everything must be done at
    // 60.5 + 0.7 = 61.2 s.
    h.Seconds(60.5f);
    EXPECT_TRUE(h.Open(UINameConfig::TransitionPanel));
    EXPECT_TRUE(h.Child(UINameConfig::TransitionPanel, "Credits")->ActiveInHierarchy());
    EXPECT_FALSE(h.Open(UINameConfig::MainPanel));
    EXPECT_TRUE(endings.Endings.empty());

    h.Seconds(0.7f);
    EXPECT_EQ(endings.Endings, std::vector<std::string>{"3"});
    EXPECT_FALSE(StateMaster::Instance()->State()->GlobalVariables().at("1"));
    EXPECT_FALSE(h.Open(UINameConfig::TransitionPanel));
    auto* title = h.Panel<MainUI>(UINameConfig::MainPanel);
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->IsShow());
    EXPECT_TRUE(title->fromCredits);
    EXPECT_FALSE(TimeMaster::Instance()->Timing);

    // Taken after the credits have finished, so only writes caused from the tap onwards can raise
    // the count.
    const int saves = h.Platform.Storage.WriteAttempts["/data.bin"];
    title->OnPointerClick({});
    h.Seconds(1.5f);
    EXPECT_GT(h.Platform.Storage.WriteAttempts["/data.bin"], saves);
    EXPECT_EQ(h.World.Scenes().ActiveScene(), ChatScenes::Classic);
    EXPECT_EQ(h.Platform.Prefs.GetInt("endchapter", -1), 0);
    EXPECT_TRUE(h.Open(UINameConfig::ScrollerPanel));
}

TEST_F(InTheChat, WithoutGlobalOneTheCreditsLeaveTheVariablesAlone)
{
    StartCredits();
    h.Seconds(61.2f);
    EXPECT_EQ(endings.Endings, std::vector<std::string>{"3"});
    // Counting the key is stricter than reading it: the reset must not even create an entry
    // holding false.
    EXPECT_EQ(StateMaster::Instance()->State()->GlobalVariables().count("1"), 0u);
    EXPECT_TRUE(h.Open(UINameConfig::MainPanel));
}

class EndingScreen : public ::testing::Test {
protected:
    void SetUp() override { h.StartAgain(); }
    // ASSERT macros work only in functions returning void, hence the EXPECT. The two frames let
    // the new panel update before a test reads or taps it.
    EndingUI* ShowEnding(const std::string& id)
    {
        auto* ending = h.Panels().ShowUI<EndingUI>(UINameConfig::EndingPanel, id);
        EXPECT_NE(ending, nullptr);
        h.WorldFrames(2);
        return ending;
    }
    void ClickCard()
    {
        auto* yes = h.Child(UINameConfig::GameOverPanel, "Group/YesButton");
        ASSERT_NE(yes, nullptr);
        yes->GetComponent<Platform::Button>()->OnPointerClick({});
    }

    MenuHarness h;
    EndingRecorder endings;
};

TEST_F(EndingScreen, OneTapAnnouncesTheEndingFadesOutAndOpensTheCardForIt)
{
    // A non-zero value beforehand proves that showing the ending clears the screen effect.
    h.Panels().ScreenEffectIntensity = 4;
    auto* ending = ShowEnding("1");
    EXPECT_EQ(h.Panels().ScreenEffectIntensity, 0);
    EXPECT_EQ(h.TextOf(UINameConfig::EndingPanel, "Text"), "You never receive a message ever again...");
    ending->OnPointerClick({});
    // The second tap arrives while the first is still being handled by the fade-out; it must not
    // announce the ending again.
    ending->OnPointerClick({});
    EXPECT_EQ(endings.Endings, std::vector<std::string>{"1"});
    h.Seconds(1.0f);
    EXPECT_FALSE(h.Open(UINameConfig::GameOverPanel));
    h.Seconds(1.0f);
    ASSERT_TRUE(h.Open(UINameConfig::GameOverPanel));
    EXPECT_FALSE(h.Open(UINameConfig::EndingPanel));
    // The lookup still works on the closed panel, because the panel manager keeps the ending
    // screen after hiding it.
    EXPECT_FALSE(h.Child(UINameConfig::EndingPanel, "Text")->ActiveSelf());
    EXPECT_TRUE(h.Child(UINameConfig::GameOverPanel, "Group/Mask/Dead Image")->ActiveSelf());
    EXPECT_FALSE(h.Child(UINameConfig::GameOverPanel, "Group/Mask/Return Image")->ActiveSelf());
    EXPECT_EQ(h.TextOf(UINameConfig::GameOverPanel, "Group/Title"), "The End.");
    EXPECT_EQ(h.TextOf(UINameConfig::GameOverPanel, "Group/YesButton/Text"), "Got it!");
    // Opening the card must not announce the ending a second time.
    EXPECT_EQ(endings.Endings.size(), 1u);

    ClickCard();
    EXPECT_FALSE(h.Open(UINameConfig::GameOverPanel));
    // The close sequence runs once, however often the fade-out completes.
    ending->InvokeAnimationMethod("OnAnimationComplete");
    h.Seconds(0.2f);
    EXPECT_FALSE(h.Open(UINameConfig::GameOverPanel));
}

// The card is opened directly, without a tap on the ending, so both panels are up when the button
// is clicked.
TEST_F(EndingScreen, TheCardsButtonAlsoClosesAnEndingScreenStillOpen)
{
    ShowEnding("2");
    auto* card = h.Panels().ShowUI<GameOverPanel>(UINameConfig::GameOverPanel);
    ASSERT_NE(card, nullptr);
    ClickCard();
    EXPECT_FALSE(h.Open(UINameConfig::GameOverPanel));
    EXPECT_FALSE(h.Open(UINameConfig::EndingPanel));
}

TEST_F(EndingScreen, TheCardPicksThePictureOfTheEndingAndLeavesOthersAsTheyAre)
{
    struct Case {
        const char* Id;
        bool DeadBefore, ReturnBefore;
        bool DeadAfter, ReturnAfter;
    };
    auto* card = h.Panels().ShowUI<GameOverPanel>(UINameConfig::GameOverPanel);
    ASSERT_NE(card, nullptr);
    auto* dead = h.Child(UINameConfig::GameOverPanel, "Group/Mask/Dead Image");
    auto* back = h.Child(UINameConfig::GameOverPanel, "Group/Mask/Return Image");
    // The first three rows start from the opposite of the expected pictures, so Init has to switch
    // both. For "1" that is false/true becoming true/false. The empty id starts with both on, a
    // state no other row ends in, so any change would show.
    for (const Case& c : {Case{"1", false, true, true, false}, Case{"2", true, false, false, true},
                          Case{"3", false, true, false, true}, Case{"", true, true, true, true}}) {
        dead->SetActive(c.DeadBefore);
        back->SetActive(c.ReturnBefore);
        card->Init(c.Id);
        EXPECT_EQ(dead->ActiveSelf(), c.DeadAfter) << c.Id;
        EXPECT_EQ(back->ActiveSelf(), c.ReturnAfter) << c.Id;
    }
}

TEST_F(EndingScreen, TextsFollowTheLanguageWithEnglishForTheRest)
{
    struct Case {
        SystemLanguage Language;
        const char* Ending;
        const char* Title;
    };
    // All rows share one harness, so each round must replace the texts of the round before. Other
    // comes after German, which means its English texts cannot be leftovers.
    for (const Case& c :
         {Case{SystemLanguage::Japanese, "永遠にメッセージを\n受け取る事はないだろう…", "<b>終わり。</b>"},
          Case{SystemLanguage::German, "Du hast nie wieder eine Nachricht erhalten...", "Fin."},
          Case{SystemLanguage::Other, "You never receive a message ever again...", "The End."}}) {
        LanguageMaster::Instance()->Language = c.Language;
        ShowEnding("2");
        EXPECT_EQ(h.TextOf(UINameConfig::EndingPanel, "Text"), c.Ending);
        auto* card = h.Panels().ShowUI<GameOverPanel>(UINameConfig::GameOverPanel);
        ASSERT_NE(card, nullptr);
        card->Init("2");
        EXPECT_EQ(h.TextOf(UINameConfig::GameOverPanel, "Group/Title"), c.Title);
        EXPECT_EQ(h.TextOf(UINameConfig::GameOverPanel, "Group/Body"), GameOverPanel::TextsFor(c.Language).Body);
    }
}

} // namespace
} // namespace Ossel
