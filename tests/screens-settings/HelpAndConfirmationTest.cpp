/*
 * Taps through the help panel and the confirmation it raises, then checks the results in the story
 * state, the preferences and the stored files. HelpTest starts each test with the game in its chat
 * and the help opened from the settings sheet, all held in one harness. Restart and delete ask
 * through the same confirmation panel, so tests read its heading to tell which question is up. The
 * cooldown label is checked without a harness, and the language test builds a new one for each
 * language.
 */
#include "SettingsHarness.h"

#include "platform/widgets/ScrollView.h"
#include "runtime/language/LanguageMaster.h"
#include "runtime/time/TimeMaster.h"
#include "screens/menus/ConfirmationUI.h"
#include "screens/menus/HelpTexts.h"
#include "screens/menus/HelpUI.h"

#include <set>

namespace Ossel {
namespace {

using OsselTest::SettingsHarness;

// This label shows either the command or, while the button cools down, the time left.
constexpr const char* kForceNextText = "Scroll View/Viewport/Content/FFButtonGroup/FForwardButton/Text";

class HelpTest : public ::testing::Test {
protected:
    // If the help does not open, the fatal assertion here makes gtest skip the test body, so no
    // test taps on a missing panel.
    void SetUp() override
    {
        h.OpenChat();
        h.Tap(UINameConfig::SettingsPanel, "HelpButton");
        ASSERT_TRUE(h.Open(UINameConfig::HelpPanel));
    }

    float WidthOf(const char* path) { return h.Child(UINameConfig::HelpPanel, path)->Transform().SizeDelta().x; }
    std::string Heading() { return h.TextOf(UINameConfig::ConfirmationPanel, "Heading"); }
    // Returns a reference into the newest progression entry. A value needed after a restart must
    // be copied first, as the restart test does with reached.
    const std::string& Chapter() { return h.Driver().State()->Progression().back()->ChapterId; }

    SettingsHarness h;
};

TEST_F(HelpTest, RestartAsksFirstAndRestartsOnlyOnYes)
{
    h.Skip(Larkspur::TimeSpan::FromHours(30));
    const std::string reached = Chapter();
    // Thirty hours must have led out of chapter 1, otherwise the later check for "1" would pass
    // without any restart.
    ASSERT_NE(reached, "1");

    h.Tap(UINameConfig::HelpPanel, HelpRestartPath);
    ASSERT_TRUE(h.Open(UINameConfig::ConfirmationPanel));
    EXPECT_EQ(Heading(), "Restart from the beginning? \nNon-persistent progress will be lost.");
    EXPECT_EQ(h.TextOf(UINameConfig::ConfirmationPanel, "NoButton/Text"), "Hold up!");
    h.Tap(UINameConfig::ConfirmationPanel, "NoButton");
    EXPECT_FALSE(h.Open(UINameConfig::ConfirmationPanel));
    // No must leave the story and the help as they were; Yes, further down, closes both panels and
    // cuts the progression back to a single entry.
    EXPECT_EQ(Chapter(), reached);
    EXPECT_TRUE(h.Open(UINameConfig::HelpPanel));

    h.Tap(UINameConfig::HelpPanel, HelpRestartPath);
    h.Tap(UINameConfig::ConfirmationPanel, "YesButton");
    EXPECT_EQ(Chapter(), "1");
    EXPECT_EQ(h.Driver().State()->Progression().size(), 1u);
    EXPECT_FALSE(h.Open(UINameConfig::ConfirmationPanel));
    EXPECT_FALSE(h.Open(UINameConfig::HelpPanel));
}

TEST_F(HelpTest, DeleteAfterARestartQuestionAsksForTheDeleteAndErasesEverythingOnlyOnYes)
{
    h.Skip(Larkspur::TimeSpan::FromHours(30));
    h.Platform.Prefs.SetInt("music", 0);
    h.Platform.Prefs.SetInt("bonusMenus", 1);
    // The focus is lost and regained so that a save file exists. The checks that No keeps it and
    // Yes erases the data mean little without one.
    h.Game->OnApplicationFocus(false);
    h.Game->OnApplicationFocus(true);
    ASSERT_TRUE(h.Platform.Storage.Exists("/data.bin"));

    // Asks for the restart and declines before asking for the delete, so a confirmation that held
    // on to its earlier question would show the wrong heading.
    h.Tap(UINameConfig::HelpPanel, HelpRestartPath);
    h.Tap(UINameConfig::ConfirmationPanel, "NoButton");
    h.Tap(UINameConfig::HelpPanel, HelpDeletePath);
    EXPECT_EQ(Heading(), "Delete ALL your game data? \nThis cannot be undone.");
    h.Tap(UINameConfig::ConfirmationPanel, "NoButton");
    // The default of -1 tells a stored 0 apart from a key that has been removed.
    EXPECT_EQ(h.Platform.Prefs.GetInt("music", -1), 0);
    EXPECT_TRUE(h.Platform.Storage.Exists("/data.bin"));

    h.Tap(UINameConfig::HelpPanel, HelpDeletePath);
    h.Tap(UINameConfig::ConfirmationPanel, "YesButton");
    EXPECT_FALSE(h.Platform.Prefs.HasKey("music"));
    EXPECT_FALSE(h.Platform.Prefs.HasKey("bonusMenus"));
    auto* panel = dynamic_cast<ConfirmationUI*>(h.Panels().GetUI(UINameConfig::ConfirmationPanel));
    ASSERT_NE(panel, nullptr);
    // The preferences are gone as soon as Yes is tapped, while the panel stays up in its deleting
    // state. It must still be open after 0.5 s and closed after 0.5 + 0.7 = 1.2 s.
    EXPECT_TRUE(panel->Deleting());
    h.Seconds(0.5f);
    EXPECT_TRUE(h.Open(UINameConfig::ConfirmationPanel));
    h.Seconds(0.7f);
    EXPECT_FALSE(panel->Deleting());
    EXPECT_FALSE(h.Open(UINameConfig::ConfirmationPanel));
    EXPECT_FALSE(h.Open(UINameConfig::HelpPanel));
    EXPECT_EQ(Chapter(), "1");
    EXPECT_EQ(h.Driver().UnlockChapters, std::vector<std::string>{"1"});
    // Asked again after the new start, to show that beginning afresh does not write the old
    // setting back.
    EXPECT_FALSE(h.Platform.Prefs.HasKey("music"));
}

TEST_F(HelpTest, ForceNextFiresTheNextMessageThenCoolsDownForFiveMinutes)
{
    const auto before = TimeMaster::Instance()->GameTime();
    h.Tap(UINameConfig::HelpPanel, HelpForceNextPath);
    EXPECT_FALSE(h.Open(UINameConfig::HelpPanel));
    EXPECT_FLOAT_EQ(h.Driver().fastForwardTimer, HelpUI::ForceNextCooldown);
    // The clock jumped to the next task, which has fired.
    EXPECT_GT(TimeMaster::Instance()->GameTime() - before, Larkspur::TimeSpan::FromSeconds(1));

    h.Seconds(1.0f);
    h.Tap(UINameConfig::SettingsPanel, "HelpButton");
    // One second and one more frame have passed, so slightly less than 299 s remain. The label
    // drops the fraction: 298 s is 4:58.
    h.WorldFrames(1);
    EXPECT_EQ(h.TextOf(UINameConfig::HelpPanel, kForceNextText), "4:58");
    EXPECT_EQ(WidthOf(HelpForceNextPath), 200.0f);
    const float timer = h.Driver().fastForwardTimer;
    // A tap during the cooldown must do nothing: the help stays open and the timer is not set back
    // to its full length.
    h.Tap(UINameConfig::HelpPanel, HelpForceNextPath);
    EXPECT_TRUE(h.Open(UINameConfig::HelpPanel));
    EXPECT_LT(h.Driver().fastForwardTimer, timer + 0.001f);

    h.Seconds(300.0f);
    // 300 s is more than what was left, so the timer must stop at exactly zero rather than run
    // below it.
    EXPECT_EQ(h.Driver().fastForwardTimer, 0.0f);
    EXPECT_EQ(h.TextOf(UINameConfig::HelpPanel, kForceNextText), "FORCE NEXT MESSAGE");
    EXPECT_EQ(WidthOf(HelpForceNextPath), 700.0f);
}

TEST(HelpCooldown, LabelIsMinutesAndSecondsWithoutLeadingZeros)
{
    // 245 s is 4 × 60 + 5, written "4:5" with no padding zero. Fractions are cut off, not rounded:
    // 299.98 gives 4:59, not 5:0.
    EXPECT_EQ(HelpUI::CooldownLabel(245.0f), "4:5");
    EXPECT_EQ(HelpUI::CooldownLabel(299.98f), "4:59");
    EXPECT_EQ(HelpUI::CooldownLabel(60.0f), "1:0");
    EXPECT_EQ(HelpUI::CooldownLabel(0.4f), "0:0");
}

TEST_F(HelpTest, TeaserOpensFromTheThirdTapOnTheIconAndCloses)
{
    auto* teaser = h.Child(UINameConfig::HelpPanel, "TeaserPanel");
    ASSERT_NE(teaser, nullptr);
    h.Tap(UINameConfig::HelpPanel, "Icon");
    h.Tap(UINameConfig::HelpPanel, "Icon");
    EXPECT_FALSE(teaser->ActiveSelf());
    h.Tap(UINameConfig::HelpPanel, "Icon");
    EXPECT_TRUE(teaser->ActiveSelf());
    h.Tap(UINameConfig::HelpPanel, "TeaserPanel/TeaserCloseButton/Button");
    EXPECT_FALSE(teaser->ActiveSelf());
    h.Tap(UINameConfig::HelpPanel, "Back Button");
    EXPECT_FALSE(h.Open(UINameConfig::HelpPanel));
}

TEST_F(HelpTest, TheGuideScrollsWithinItsContent)
{
    h.WorldFrames(1);
    auto* scroll = h.Child(UINameConfig::HelpPanel, "Scroll View")->GetComponent<Platform::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    // The guide must be longer than its view, or the limits tested below would both be zero.
    const float end = scroll->MaxOffset();
    ASSERT_GT(end, 0.0f);
    Platform::PointerEventData wheel;
    wheel.scrollDelta = end / 2;
    scroll->OnScroll(wheel);
    // Wheel movement maps one to one onto the offset. A far larger step then stops at the end, and
    // a huge drag the other way stops at 0.
    EXPECT_EQ(scroll->Offset(), end / 2);
    wheel.scrollDelta = 1e6f;
    scroll->OnScroll(wheel);
    EXPECT_EQ(scroll->Offset(), scroll->MaxOffset());
    Platform::PointerEventData drag;
    drag.delta = {0.0f, -1e6f};
    scroll->OnDrag(drag);
    EXPECT_EQ(scroll->Offset(), 0.0f);
}

// Every language's guide reaches every text of the template, and the rescue
// buttons take their labels and widths.
TEST(HelpTexts, EveryLanguageFillsEveryElement)
{
    struct Case {
        SystemLanguage Language;
        const char* Title;
        const char* Delete;
        float DeleteWidth;
        const char* Yes;
    };
    for (const Case& c :
         {Case{SystemLanguage::English, "O S S E L   User guide", "DELETE ALL USER DATA", 700, "Yes"},
          Case{SystemLanguage::French, "<size=55> O S S E L   Guide Utilisateur</size>",
               "SUPPRIMER TOUTES LES DONNÉES UTILISATEUR", 900, "Oui"},
          Case{SystemLanguage::German, "  O S S E L  Nutzer Guide", "LÖSCHEN ALLER SPIELDATEN", 500, "Ja"},
          Case{SystemLanguage::Japanese, "<b> O S S E L ユーザガイド</b>", "ユーザーデータ全削除", 500, "はい"},
          Case{SystemLanguage::ChineseSimplified, "<b>O S S E L   用户指南</b>", "删除所有游戏数据", 500, "没错"},
          Case{SystemLanguage::ChineseTraditional, "<b>O S S E L   使用者指南</b>", "刪除所有遊戲數據", 500, "沒錯"}}) {
        // A new harness for each language means a new launch, so no panel or text filled in for
        // the previous language is carried over.
        SettingsHarness h;
        // The display language as the language manager holds it; the
        // fixture story has no Chinese folders to switch to.
        h.Launch();
        LanguageMaster::Instance()->Language = c.Language;
        h.Panels().ShowUI(UINameConfig::HelpPanel);
        std::set<std::string> seen;
        for (const HelpText& text : HelpTextsFor(c.Language)) {
            // A path listed twice would have its second text replace the first, so each path may
            // occur only once per language.
            EXPECT_TRUE(seen.insert(text.Path).second) << text.Path;
            EXPECT_NE(std::string(text.Text), "");
            EXPECT_EQ(h.TextOf(UINameConfig::HelpPanel, text.Path), text.Text);
        }
        EXPECT_EQ(h.TextOf(UINameConfig::HelpPanel, HelpTitlePath), c.Title);
        EXPECT_EQ(h.TextOf(UINameConfig::HelpPanel, std::string(HelpDeletePath) + "/Text"), c.Delete);
        EXPECT_EQ(h.Child(UINameConfig::HelpPanel, HelpDeletePath)->Transform().SizeDelta(),
                  (Platform::Vector2{c.DeleteWidth, 109.0f}));
        // Catches a guide that fell back to English. Entry 29 must remain the one for "Text (6)";
        // a text inserted before it in the English list would shift the index.
        if (c.Language != SystemLanguage::English) {
            EXPECT_NE(h.TextOf(UINameConfig::HelpPanel, "Scroll View/Viewport/Content/Text (6)"),
                      HelpTextsFor(SystemLanguage::English)[29].Text);
        }
        h.Tap(UINameConfig::HelpPanel, HelpRestartPath);
        EXPECT_EQ(h.TextOf(UINameConfig::ConfirmationPanel, "YesButton/Text"), c.Yes);
    }
}

} // namespace
} // namespace Ossel
