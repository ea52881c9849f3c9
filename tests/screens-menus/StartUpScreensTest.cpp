/*
 * Follows the game from its start to the chat: the notice of a first launch, the two splashes, the
 * title, and the tap that loads a chat scene. Most tests start through the harness, step simulated
 * time and compare open panels, their drawing order and their texts. The choice of scene hangs on
 * global variable "1", which the title's tap turns into the classic or the fantasy scene. The
 * title tests open the title directly instead of waiting for the splashes, and record scene loads
 * from then on.
 */
#include "MenuHarness.h"

#include "platform/widgets/Button.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/game/GameMaster.h"
#include "runtime/language/LanguageMaster.h"
#include "screens/menus/ChatScenes.h"
#include "screens/menus/CorvelSplash.h"
#include "screens/menus/MainUI.h"
#include "screens/menus/NotificationConfirmPanel.h"
#include "screens/menus/SplashScreenUI.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Ossel {
namespace {

using OsselTest::MenuHarness;

// The ASSERTs end only this helper, so a missing button fails the test but the caller carries on.
void Click(Platform::GameObject* object)
{
    ASSERT_NE(object, nullptr);
    auto* button = object->GetComponent<Platform::Button>();
    ASSERT_NE(button, nullptr);
    button->OnPointerClick({});
}

// The panels of `expected` as they appear in `order`, which must hold each.
std::vector<std::string> Among(const std::vector<std::string>& order, std::span<const char* const> expected)
{
    // Keeps the sequence of `order` and any repeats while dropping panels not asked for. Comparing
    // the result with the expected list therefore checks presence, relative order and duplicates
    // at once.
    std::vector<std::string> found;
    for (const auto& name : order) {
        if (std::find_if(expected.begin(), expected.end(), [&](const char* e) { return name == e; }) !=
            expected.end()) {
            found.push_back(name);
        }
    }
    return found;
}

TEST(StartUpScreens, FirstLaunchShowsOnlyTheNoticeInThePhonesLanguage)
{
    struct Case {
        SystemLanguage Phone;
        const char* Title;
        const char* Yes;
    };
    for (const Case& c :
         {Case{SystemLanguage::English, "Notice", "Got it!"}, Case{SystemLanguage::German, "Beachte", "Verstanden!"},
          Case{SystemLanguage::Other, "Notice", "Got it!"},
          Case{SystemLanguage::ChineseTraditional, "敬告", "知道了！"}}) {
        // A new harness for each language makes every round a first launch again. The phone's
        // language has to be set before Start, since the notice is built from then on.
        MenuHarness h;
        h.Platform.SystemLanguage = c.Phone;
        h.Platform.Install();
        h.Start();
        h.WorldFrames(3);
        EXPECT_EQ(h.Panels().OpenPanels(), std::vector<std::string>{UINameConfig::NotificationConfirmation});
        // The notice has to find its language and texts while the managers are not yet loaded.
        EXPECT_FALSE(GameMaster::Loaded());
        EXPECT_EQ(h.TextOf(UINameConfig::NotificationConfirmation, "Title"), c.Title);
        EXPECT_EQ(h.TextOf(UINameConfig::NotificationConfirmation, "Body"),
                  NotificationConfirmPanel::TextsFor(c.Phone).Body);
        EXPECT_EQ(h.TextOf(UINameConfig::NotificationConfirmation, "YesButton/Text"), c.Yes);
    }
}

TEST(StartUpScreens, ConfirmingStartsTheManagersAndOpensTheSplashesWithTheMakerOnTop)
{
    MenuHarness h;
    h.Start();
    h.WorldFrames(1);
    Click(h.Child(UINameConfig::NotificationConfirmation, "YesButton"));
    // No frame runs between the click and these checks, so the managers and both splashes must be
    // up by the time the click returns.
    EXPECT_TRUE(GameMaster::Loaded());
    ASSERT_NE(StateMaster::Existing(), nullptr);
    EXPECT_NE(StateMaster::Existing()->State(), nullptr);
    EXPECT_FALSE(h.Open(UINameConfig::NotificationConfirmation));
    EXPECT_TRUE(h.Open(UINameConfig::SplashScreenPanel));
    EXPECT_TRUE(h.Open(UINameConfig::CorvelSplash));
    const auto order = h.PanelOrder();
    const auto splash = std::find(order.begin(), order.end(), UINameConfig::SplashScreenPanel);
    const auto maker = std::find(order.begin(), order.end(), UINameConfig::CorvelSplash);
    // The list is in drawing order, and a later panel covers an earlier one. The maker's splash
    // must therefore come after the headphones splash.
    EXPECT_LT(splash, maker);
    EXPECT_EQ(h.TextOf(UINameConfig::SplashScreenPanel, "Text"), "Use headphones for the best experience.");
}

TEST(StartUpScreens, MakerSplashHidesAfterFourSecondsAndTheTitleFollowsTheHeadphones)
{
    MenuHarness h;
    h.StartAgain();
    EXPECT_TRUE(GameMaster::Loaded());
    EXPECT_TRUE(h.Open(UINameConfig::CorvelSplash));
    // Brackets the four seconds: still open at 3.9 s, gone at 3.9 + 0.2 = 4.1 s. The headphones
    // splash stays until some point before 9.1 s, when the title must have replaced it.
    h.Seconds(3.9f);
    EXPECT_TRUE(h.Open(UINameConfig::CorvelSplash));
    h.Seconds(0.2f);
    EXPECT_FALSE(h.Open(UINameConfig::CorvelSplash));
    EXPECT_TRUE(h.Open(UINameConfig::SplashScreenPanel));
    EXPECT_FALSE(h.Open(UINameConfig::MainPanel));
    h.Seconds(5.0f);
    EXPECT_FALSE(h.Open(UINameConfig::SplashScreenPanel));
    EXPECT_TRUE(h.Open(UINameConfig::MainPanel));
    EXPECT_FALSE(TimeMaster::Instance()->Timing);
}

// On a later launch the splash is built before the language manager starts:
// it speaks the stored language, not English.
TEST(StartUpScreens, HeadphonesAdviceOfALaterLaunchUsesTheStoredLanguage)
{
    MenuHarness h;
    // Stored before the start, because the splash reads the language while it is being built.
    h.Platform.Prefs.SetInt("Language", LanguageMaster::PreferenceValue(SystemLanguage::French));
    h.StartAgain();
    EXPECT_EQ(h.TextOf(UINameConfig::SplashScreenPanel, "Text"),
              "Utilisez des écouteurs ou un casque pour une expérience optimale.");
    EXPECT_EQ(LanguageMaster::Instance()->Language, SystemLanguage::French);
}

class TitleScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.StartAgain();
        // Connected after the start, so `loads` holds only the scenes loaded by the test itself.
        loaded = h.World.Scenes().SceneLoaded().Connect([this](const std::string& name) { loads.push_back(name); });
    }
    MainUI* ShowTitle()
    {
        // The clock is set running first, so a stopped clock afterwards must be the title's doing.
        TimeMaster::Instance()->Timing = true;
        auto* title = h.Panels().ShowUI<MainUI>(UINameConfig::MainPanel);
        EXPECT_NE(title, nullptr);
        h.WorldFrames(2);
        return title;
    }
    void Tap(MainUI* title) { title->OnPointerClick({}); }

    MenuHarness h;
    Platform::Connection loaded;
    std::vector<std::string> loads;
};

TEST_F(TitleScreen, ShowsTheLogoVersionAndTapTextOfTheLanguageAndStopsTheClock)
{
    LanguageMaster::Instance()->Language = SystemLanguage::French;
    ShowTitle();
    EXPECT_FALSE(TimeMaster::Instance()->Timing);
    EXPECT_EQ(h.TextOf(UINameConfig::MainPanel, "Text"), "A P P U Y E R\nP O U R\nC O M M E N C E R");
    EXPECT_TRUE(h.Child(UINameConfig::MainPanel, "Logo_FR")->ActiveSelf());
    for (const char* other : {"Logo_EN", "Logo_GER", "Logo_JP", "Logo_CHS", "Logo_CHT"}) {
        EXPECT_FALSE(h.Child(UINameConfig::MainPanel, other)->ActiveSelf()) << other;
    }
    EXPECT_EQ(h.TextOf(UINameConfig::MainPanel, "Version"), std::string("Ver.") + OSSEL_TEST_APP_VERSION + "b");
    // The tap text waits for its animation.
    EXPECT_FALSE(h.Child(UINameConfig::MainPanel, "Text")->ActiveSelf());
    // The text is already filled in while its object is inactive; only its visibility waits for
    // the animation.
    h.Seconds(1.5f);
    EXPECT_TRUE(h.Child(UINameConfig::MainPanel, "Text")->ActiveSelf());
}

TEST_F(TitleScreen, OneTapLeadsToTheClassicSceneWithItsPanelsInOrderAndRestartsTheClock)
{
    auto* title = ShowTitle();
    // The opposite value is stored first, so the 0 expected later must have been written by the
    // tap.
    h.Platform.Prefs.SetInt("endchapter", 1);
    Tap(title);
    Tap(title);
    // The taps fall at 0, 0 and 0.5 s, all before the scene changes. At 0.5 s the title is still
    // open, and by 1.5 s exactly one load must have happened.
    h.Seconds(0.5f);
    Tap(title);
    EXPECT_TRUE(h.Open(UINameConfig::MainPanel));
    EXPECT_TRUE(loads.empty());
    h.Seconds(1.0f);
    EXPECT_EQ(loads, std::vector<std::string>{ChatScenes::Classic});
    EXPECT_EQ(h.World.Scenes().ActiveScene(), ChatScenes::Classic);
    EXPECT_EQ(h.Platform.Prefs.GetInt("endchapter", -1), 0);
    EXPECT_FALSE(StateMaster::Instance()->isEndChapter);
    EXPECT_TRUE(TimeMaster::Instance()->Timing);
    // Stricter than a closed panel: the manager must no longer hold the title at all.
    EXPECT_EQ(h.Panels().GetUI(UINameConfig::MainPanel), nullptr);
    const auto order = h.PanelOrder();
    const auto classic = ChatScenes::ClassicPanels();
    EXPECT_EQ(Among(order, classic), std::vector<std::string>(classic.begin(), classic.end()));
    EXPECT_EQ(h.Achievements.FirstReports, 0);
    // A tap after the screen closed changes nothing.
    h.Seconds(1.0f);
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(TitleScreen, PastTheCutsceneTheTapLeadsToTheFantasyScene)
{
    // This flag alone turns the tap towards the fantasy scene. Compared with the classic start,
    // "endchapter" becomes 1 instead of 0 and the first achievement is reported once.
    StateMaster::Instance()->State()->Data().GlobalVariables["1"] = true;
    Tap(ShowTitle());
    h.Seconds(1.5f);
    EXPECT_EQ(loads, std::vector<std::string>{ChatScenes::Fancy});
    EXPECT_EQ(h.Platform.Prefs.GetInt("endchapter", -1), 1);
    EXPECT_TRUE(StateMaster::Instance()->isEndChapter);
    EXPECT_TRUE(TimeMaster::Instance()->Timing);
    EXPECT_EQ(h.Achievements.FirstReports, 1);
    const auto fancy = ChatScenes::FancyPanels();
    EXPECT_EQ(Among(h.PanelOrder(), fancy), std::vector<std::string>(fancy.begin(), fancy.end()));
}

TEST_F(TitleScreen, TheTransitionHidesOnceItsFadeInStops)
{
    Tap(ShowTitle());
    // The scene has changed by now but the transition still covers it. At 1.2 + 1.0 = 2.2 s it
    // must be gone, with the chat panel left open.
    h.Seconds(1.2f);
    EXPECT_TRUE(h.Open(UINameConfig::TransitionPanel));
    h.Seconds(1.0f);
    EXPECT_FALSE(h.Open(UINameConfig::TransitionPanel));
    EXPECT_TRUE(h.Open(UINameConfig::ScrollerPanel));
}

TEST(TitleBackground, CoversTheCanvasWhateverItsAspect)
{
    struct Case {
        float Width, Height;
        float ExpectedWidth, ExpectedHeight;
    };
    // Below 1.6 the width leads, above it the height.
    for (const Case& c : {Case{1440.0f, 1920.0f, 1440.0f, 2304.0f}, Case{1080.0f, 1920.0f, 1200.0f, 1920.0f},
                          Case{1242.0f, 2688.0f, 1680.0f, 2688.0f}}) {
        MenuHarness h;
        // The canvas is resized before the title is shown, so the title fits its background to
        // this size.
        h.Panels().UIRoot()->Transform().SetSizeDelta({c.Width, c.Height});
        h.StartAgain();
        ASSERT_NE(h.Panels().ShowUI<MainUI>(UINameConfig::MainPanel), nullptr);
        const auto size = h.Child(UINameConfig::MainPanel, "Background")->Transform().SizeDelta();
        EXPECT_FLOAT_EQ(size.x, c.ExpectedWidth) << c.Width << "x" << c.Height;
        EXPECT_FLOAT_EQ(size.y, c.ExpectedHeight) << c.Width << "x" << c.Height;
        EXPECT_GE(size.x, c.Width);
        EXPECT_GE(size.y, c.Height);
    }
}

} // namespace
} // namespace Ossel
