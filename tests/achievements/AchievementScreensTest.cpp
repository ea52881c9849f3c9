/*
 * Drives the achievement list, the pop-up and the log-in notice as built from their shipped
 * templates, and reads the results back from the widgets. Tests set the language or progress first
 * and then show a panel, because its texts are checked as they stand after that show. Taps go
 * straight to a button's click signal, while timed behaviour is stepped in frames through the
 * harness. The list reads what the rules have marked as earned, so a progress check has to run
 * before it is shown for new progress to count.
 */
#include "achievements/AchievementHarness.h"

#include "achievements/AchievementNotice.h"
#include "achievements/AchievementTexts.h"
#include "achievements/LocalAchievementElement.h"
#include "achievements/LocalAchievmentPanel.h"
#include "achievements/PushAchievementUI.h"
#include "platform/animation/Animation.h"
#include "platform/input/PointerEventData.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/language/LanguageMaster.h"
#include "ui/PanelFonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Ossel {
namespace {

using OsselTest::AchievementHarness;

constexpr const char* kList = UINameConfig::AchievementPanel;
constexpr const char* kPopUp = UINameConfig::PushAchievementUI;
constexpr const char* kNotice = UINameConfig::AchievementNoticePanel;

// Path of row `n` below the list panel's own object; numbering starts at 1, like the achievement
// numbers.
std::string Row(int n) { return "Scroller/Viewport/Content/Achievement " + std::to_string(n); }

// Changes the shared language setting. The tests show or reopen a panel afterwards and do not
// expect one already open to change.
void SetLanguage(SystemLanguage language) { LanguageMaster::Instance()->Language = language; }

// Emits the click directly, without a pointer or a hit test, so it works whatever lies over the
// button. A failed ASSERT leaves this helper only; the calling test carries on.
void Tap(AchievementHarness& h, const char* panel, const std::string& path)
{
    auto* child = h.Child(panel, path);
    ASSERT_NE(child, nullptr) << path;
    auto* button = child->GetComponent<Platform::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->OnClick().Emit();
}

// Achievements 1 and 7 earned: their rows lose the lock, turn white and read
// their earned texts; every other row keeps its lock and locked text.
TEST(AchievementScreensTest, TheListShowsEarnedAndLockedRows)
{
    AchievementHarness h;
    h.Start();
    // Earns achievement 1, and the two chapters below earn 7. Both happen before the first check,
    // so no pop-up comes into this test.
    h.Driver().isEndChapter = true;
    h.Unlock({"920", "1606"});
    h.Rules().CheckProgress();
    auto* list = h.Panels().ShowUI<LocalAchievmentPanel>(kList);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Rows().size(), 15U);
    const Platform::Color white{1, 1, 1, 1};
    // Row 6 is not earned here, so its picture gives the locked colour. The check against white
    // below matters: were the two equal, the colour test in the loop could not tell the states
    // apart.
    const Platform::Color locked = h.Child(kList, Row(6) + "/Image")->GetComponent<Platform::Image>()->GetColor();
    EXPECT_NE(locked, white);
    EXPECT_EQ(h.TextOf(kList, "Header/Text"), "A C H I E V E M E N T S");
    for (int n = 1; n <= 15; ++n) {
        const bool earned = n == 1 || n == 7;
        // Rows are stored from index 0 and numbered from 1, so achievement 7 sits at index 6.
        EXPECT_EQ(list->Rows()[static_cast<std::size_t>(n - 1)]->id, n);
        EXPECT_EQ(h.TextOf(kList, Row(n) + "/Title"), AchievementTexts::Title(n, SystemLanguage::English));
        EXPECT_EQ(h.TextOf(kList, Row(n) + "/Description"),
                  earned ? AchievementTexts::EarnedDescription(n, SystemLanguage::English)
                         : AchievementTexts::LockedDescription(n, SystemLanguage::English))
            << n;
        // Looks at the lock's own active flag, which does not depend on its parents being shown.
        EXPECT_EQ(h.Child(kList, Row(n) + "/Image/Lock")->ActiveSelf(), !earned) << n;
        EXPECT_EQ(h.Child(kList, Row(n) + "/Image")->GetComponent<Platform::Image>()->GetColor(),
                  earned ? white : locked)
            << n;
    }
    // The loop compares with the text table itself and would not notice a wrong entry there. These
    // two literal texts pin one earned and one locked description.
    EXPECT_EQ(h.TextOf(kList, Row(7) + "/Description"), "They say that feeding a familiar spirit increases its "
                                                        "intimacy level... that doesn't sound right...");
    EXPECT_EQ(h.TextOf(kList, Row(6) + "/Description"), "We'll make it home, one way or another.");
    EXPECT_FLOAT_EQ(h.Child(kList, "Header")->Transform().LocalPosition().y, 1200.0f);
}

TEST(AchievementScreensTest, TextsFollowTheDisplayLanguage)
{
    struct Case {
        SystemLanguage Language;
        const char* ListTitle;
        const char* Heading;
        const char* Row7Title;
        const char* Row2Locked;
    };
    // The two Chinese languages share the list title, so the heading and the row texts are what
    // tell them apart.
    const Case cases[] = {
        {SystemLanguage::English, "A C H I E V E M E N T S", "ACHIEVEMENT UNLOCKED!", "Feed the Demon",
         "Lead the white paladin to fight the darkness."},
        {SystemLanguage::French, "S U C C È S", "SUCCÈS DEBLOQUÉ !", "Nourris le Démon",
         "Mène le paladin blanc à combattre les ténèbres."},
        {SystemLanguage::German, "<size=50>E R R U N G E N S C H A F T E N</size>", "ERRUNGENSCHAFT ERREICHT!",
         "Füttere den Dämon", "Führe den weißen Paladin in den Kampf gegen die Dunkelheit."},
        {SystemLanguage::Japanese, "実績", "実績解除！", "悪魔に餌を", "闇と戦う白い騎士を導け"},
        {SystemLanguage::ChineseSimplified, "成就", "成就解锁！", "投喂使魔", "引领光明的骑士战胜黑暗。"},
        {SystemLanguage::ChineseTraditional, "成就", "成就解鎖！", "投餵使魔", "引領光明的騎士戰勝黑暗。"},
    };
    AchievementHarness h;
    h.Start();
    // A baseline check before the chapters are unlocked, so that achievement 7 can pop up in the
    // loop.
    h.Rules().CheckProgress();
    h.Unlock({"920", "1606"});
    for (const auto& c : cases) {
        SetLanguage(c.Language);
        // Shown again for each language; this is what brings the new texts into the list.
        h.Panels().ShowUI(kList);
        EXPECT_EQ(h.TextOf(kList, "Header/Text"), c.ListTitle);
        // The German title's size tag is read by the text widget.
        EXPECT_TRUE(h.TextWidget(kList, "Header/Text")->SupportRichText());
        EXPECT_EQ(h.TextOf(kList, Row(7) + "/Title"), c.Row7Title);
        EXPECT_EQ(h.TextOf(kList, Row(2) + "/Description"), c.Row2Locked);
        // Takes back the earned mark, so the next check finds achievement 7 newly earned and
        // raises the pop-up in the current language. Without it, only the first round would
        // produce one.
        h.Rules().unlockedAchievements[7] = 0;
        h.Rules().CheckProgress();
        EXPECT_EQ(h.TextOf(kPopUp, "Name"), c.Heading);
        EXPECT_EQ(h.TextOf(kPopUp, "Text"), c.Row7Title);
    }
}

// Reads in binary mode, so the font's bytes arrive unchanged on platforms that translate line
// ends. A file that cannot be opened gives an empty string.
std::shared_ptr<const std::string> FontFile()
{
    std::ifstream in(std::string(OSSEL_SOURCE_DIR) + "/content/bundles/font/larkspur2-regular.otf", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::make_shared<const std::string>(bytes.str());
}

TEST(AchievementScreensTest, AJapanesePopUpUsesTheJapanesePrintFont)
{
    AchievementHarness h;
    h.Start();
    // The font is put into a bundle and loaded before the pop-up is shown, so it is there when the
    // pop-up sets its fonts.
    const auto bundle = OsselTest::OneAssetBundle(*FontFile(), Platform::AssetKind::Font);
    LanguageMaster::Instance()->LoadFontFromBundle(LanguageMaster::PrintFont(SystemLanguage::Japanese), bundle);
    SetLanguage(SystemLanguage::Japanese);
    auto japanese = PrintFont(SystemLanguage::Japanese);
    // Without this check, two missing fonts would compare as equal further down.
    ASSERT_NE(japanese, nullptr);
    auto* popUp = h.Panels().ShowUI<PushAchievementUI>(kPopUp);
    ASSERT_NE(popUp, nullptr);
    popUp->Init(AchievementTexts::Title(5, SystemLanguage::Japanese));
    EXPECT_EQ(h.TextOf(kPopUp, "Text"), "急ぎ過ぎた別れ");
    EXPECT_EQ(h.TextWidget(kPopUp, "Name")->GetFont(), japanese);
    EXPECT_EQ(h.TextWidget(kPopUp, "Text")->GetFont(), japanese);
}

// 2 s in view, the closing animation, 1 s more; a second title while shown
// replaces the first, and the first auto-hide still ends the pop-up.
TEST(AchievementScreensTest, ThePopUpHidesItselfThreeSecondsAfterInit)
{
    AchievementHarness h;
    h.Start();
    auto* popUp = h.Panels().ShowUI<PushAchievementUI>(kPopUp);
    ASSERT_NE(popUp, nullptr);
    auto* animation = popUp->GetComponent<Platform::Animation>();
    ASSERT_NE(animation, nullptr);
    popUp->Init("Foodie");
    h.Seconds(1.0f);
    // The second title comes 1 s after the first but does not restart the timing. The steps below
    // reach 1.9 s, 2.1 s, 2.9 s and 3.1 s after the first Init; with a restart, the closing
    // animation would begin only at 3 s.
    popUp->Init("Homecoming");
    EXPECT_EQ(h.TextOf(kPopUp, "Text"), "Homecoming");
    h.Seconds(0.9f);
    EXPECT_FALSE(animation->IsPlaying("PushNotificationClose"));
    h.Seconds(0.2f);
    EXPECT_TRUE(animation->IsPlaying("PushNotificationClose"));
    // Each check stays 0.1 s clear of the moment it brackets, because the harness rounds a time to
    // whole frames.
    h.Seconds(0.8f);
    EXPECT_TRUE(h.Panels().IsUIOpen(kPopUp));
    h.Seconds(0.2f);
    EXPECT_FALSE(h.Panels().IsUIOpen(kPopUp));
}

// The pop-up and the notice stay over every panel while they show, also over
// one that comes to the front after them; the list covers the screen it is
// opened from.
TEST(AchievementScreensTest, ThePopUpAndTheListGoOnTop)
{
    AchievementHarness h;
    h.Start();
    // The last child of the root is the one in front, so the order of its children tells which
    // panel is on top.
    auto& root = *h.Panels().UIRoot();
    h.Panels().ShowUI("SettingsPanel");
    h.Panels().ShowUI(kList);
    EXPECT_EQ(root.Children().back(), &h.Panels().GetUI(kList)->Object());
    auto* popUp = h.Panels().ShowUI<PushAchievementUI>(kPopUp);
    ASSERT_NE(popUp, nullptr);
    popUp->Init("Foodie");
    // Puts the settings in front of the pop-up. The pop-up takes its place back during the next
    // frame, which is why one frame runs before the check.
    h.Panels().GetUI("SettingsPanel")->Object().SetAsLastSibling();
    h.WorldFrames(1);
    EXPECT_EQ(root.Children().back(), &popUp->Object());
    // Closed first, so that the pop-up does not compete with the notice for the front.
    h.Panels().HideUI(kPopUp);
    h.Panels().ShowUI(kNotice);
    h.Panels().GetUI("SettingsPanel")->Object().SetAsLastSibling();
    h.WorldFrames(1);
    EXPECT_EQ(root.Children().back(), &h.Panels().GetUI(kNotice)->Object());
}

TEST(AchievementScreensTest, ReturnClosesTheListASecondLater)
{
    AchievementHarness h;
    h.Start();
    h.Panels().ShowUI(kList);
    auto* animation = h.Panels().GetUI(kList)->GetComponent<Platform::Animation>();
    ASSERT_NE(animation, nullptr);
    Tap(h, kList, "Header/Button");
    EXPECT_TRUE(animation->IsPlaying("AlbumClose"));
    // The panel stays open while its closing animation plays: still there at 0.9 s, gone at 1.1 s.
    h.Seconds(0.9f);
    EXPECT_TRUE(h.Panels().IsUIOpen(kList));
    h.Seconds(0.2f);
    EXPECT_FALSE(h.Panels().IsUIOpen(kList));
    h.Panels().ShowUI(kList);
    // The animation pointer is still good here, because hiding keeps the panel and the second show
    // uses the same one.
    EXPECT_TRUE(animation->IsPlaying("AlbumOpen"));
}

TEST(AchievementScreensTest, TheListScrollsBetweenItsFirstAndLastRow)
{
    AchievementHarness h;
    h.Start();
    h.Panels().ShowUI(kList);
    // One frame lets the layout settle before sizes are read from it.
    h.WorldFrames(1);
    auto* scroll = h.Child(kList, "Scroller")->GetComponent<Platform::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    auto& content = h.Child(kList, "Scroller/Viewport/Content")->Transform();
    const float view = h.Child(kList, "Scroller/Viewport")->Transform().WorldRect().height;
    const float rows = content.WorldRect().height;
    // The rows must be taller than the view; otherwise there would be no range to scroll and the
    // limits below would mean nothing.
    ASSERT_GT(rows, view);
    // Scrolling up from the first row stays at 0, and the huge step further down stops where the
    // last row meets the lower edge, at the height of the rows minus that of the view.
    scroll->ScrollBy(-300.0f);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 0.0f);
    scroll->ScrollBy(200.0f);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 200.0f);
    scroll->ScrollBy(100000.0f);
    EXPECT_NEAR(content.AnchoredPosition().y, rows - view, 0.01f);
}

// The wheel reads the list as the other scroll views do: a step down (the
// window's 120 canvas units) moves the rows up by that much, a step up back.
TEST(AchievementScreensTest, TheWheelMovesTheListOneStepAtATime)
{
    AchievementHarness h;
    h.Start();
    h.Panels().ShowUI(kList);
    h.WorldFrames(1);
    auto* scroll = h.Child(kList, "Scroller")->GetComponent<Platform::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    auto& content = h.Child(kList, "Scroller/Viewport/Content")->Transform();
    // Two steps down make 240 units, so the list must have more room than that, or the limit would
    // hide the size of a step.
    ASSERT_GT(scroll->MaxOffset(), 240.0f);
    Platform::PointerEventData wheel;
    wheel.scrollDelta = 120.0f;
    scroll->OnScroll(wheel);
    scroll->OnScroll(wheel);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 240.0f);
    wheel.scrollDelta = -120.0f;
    scroll->OnScroll(wheel);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 120.0f);
}

TEST(AchievementScreensTest, TheNoticeTextsPerLanguage)
{
    struct Case {
        SystemLanguage Language;
        const char* Title;
        const char* Return;
        const char* LogIn;
        const char* Local;
    };
    // These are the texts as shown. German and Japanese get the English wording, French gets it
    // for the local list button only, and Simplified Chinese shares its first three texts with
    // Traditional Chinese.
    const Case cases[] = {
        {SystemLanguage::English, "Not Logged In.", "Return", "Log In", "View Local Achievements Menu"},
        {SystemLanguage::French, "Non Connecté.", "Retour", "Connecté", "View Local Achievements Menu"},
        {SystemLanguage::German, "Not Logged In.", "Return", "Log In", "View Local Achievements Menu"},
        {SystemLanguage::Japanese, "Not Logged In.", "Return", "Log In", "View Local Achievements Menu"},
        {SystemLanguage::ChineseSimplified, "尚未登入", "返回", "登入", "查看离线成就菜单"},
        {SystemLanguage::ChineseTraditional, "尚未登入", "返回", "登入", "查看離綫成就菜單"},
    };
    AchievementHarness h;
    h.Start();
    for (const auto& c : cases) {
        SetLanguage(c.Language);
        h.Panels().ShowUI(kNotice);
        EXPECT_EQ(h.TextOf(kNotice, "Title"), c.Title);
        EXPECT_EQ(h.TextOf(kNotice, "YesButton/Text"), c.Return);
        EXPECT_EQ(h.TextOf(kNotice, "LoginButton/Text"), c.LogIn);
        EXPECT_EQ(h.TextOf(kNotice, "LocalButton/Text"), c.Local);
    }
    // The loop ends in Traditional Chinese, so the language is set back before the English body is
    // read.
    SetLanguage(SystemLanguage::English);
    h.Panels().ShowUI(kNotice);
    EXPECT_EQ(h.TextOf(kNotice, "Body"),
              "To view achievements you need to be connected to the internet and logged into Google Play Games.\n\n"
              "Any achievements earned will be saved locally and updated next time you open the game while connected "
              "to Google Play Games.");
}

TEST(AchievementScreensTest, TheNoticeReturnsSignsInOrOpensTheLocalList)
{
    AchievementHarness h;
    h.Start();
    h.Panels().ShowUI(kNotice);
    // A single frame is far short of the delay before the automatic sign-in, so the attempt
    // counted below comes from the button.
    h.WorldFrames(1);
    Tap(h, kNotice, "LoginButton");
    EXPECT_EQ(h.Services.SignInAttempts, 1);
    // A failed sign-in leaves the notice open and does not bring up the services' achievement
    // screen.
    EXPECT_TRUE(h.Panels().IsUIOpen(kNotice));
    EXPECT_EQ(h.Services.ScreensShown, 0);

    Tap(h, kNotice, "LocalButton");
    EXPECT_TRUE(h.Panels().IsUIOpen(kList));
    EXPECT_FALSE(h.Panels().IsUIOpen(kNotice));

    h.Panels().ShowUI(kNotice);
    Tap(h, kNotice, "YesButton");
    EXPECT_FALSE(h.Panels().IsUIOpen(kNotice));

    // Now the sign-in succeeds. No frame runs between the tap and the checks, so closing the
    // notice, loading the list and showing the services' screen all have to happen within the
    // click itself.
    h.Services.SignInWorks = true;
    h.Panels().ShowUI(kNotice);
    Tap(h, kNotice, "LoginButton");
    EXPECT_FALSE(h.Panels().IsUIOpen(kNotice));
    EXPECT_EQ(h.Services.ListLoads, 1);
    EXPECT_EQ(h.Services.ScreensShown, 1);
}

} // namespace
} // namespace Ossel
