/*
 * Checks which buttons, texts and sprites the classic input bar shows, from stored preferences at
 * creation and from bus events, taps and a language switch later on. Preferences and bundles are
 * set before Open, which creates the bar; later changes act on the open bar.
 */
#include "screens-chat-reply/ReplyHarness.h"

#include "common/LogCapture.h"
#include "runtime/language/LanguageMaster.h"

#include <gtest/gtest.h>

namespace Ossel {
namespace {

using OsselTest::ReplyHarness;

// A missing child also reads as inactive, so a false result alone does not prove that the path
// exists.
bool Active(const InputUI& bar, const char* path)
{
    auto* child = bar.Object().Find(path);
    return child != nullptr && child->ActiveSelf();
}

TEST(InputBarButtonsTest, StoredBonusMenusAndRestartShowTheirButtonsAtCreation)
{
    ReplyHarness h;
    h.Platform.Prefs.SetInt("bonusMenus", 1);
    h.Platform.Prefs.SetInt("showRestart", 1);
    h.Open();
    EXPECT_TRUE(Active(*h.Input, "Bookmarks"));
    EXPECT_FALSE(Active(*h.Input, "BookmarkInactive"));
    EXPECT_TRUE(Active(*h.Input, "RestartButton"));
}

TEST(InputBarButtonsTest, EndingsOpenTheBonusMenusAndTheRestartButton)
{
    ReplyHarness h;
    h.Open();
    EXPECT_FALSE(Active(*h.Input, "Bookmarks"));
    EXPECT_TRUE(Active(*h.Input, "BookmarkInactive"));
    EXPECT_FALSE(Active(*h.Input, "RestartButton"));

    // The variable named after the ending is set before the event that reports it.
    h.Driver().State()->Data().GlobalVariables["3"] = true;
    ReachEndingEvent("3").Send();
    // The bonus menus open now; the bookmark button follows at the next
    // ending screen or settings tap.
    EXPECT_EQ(h.Platform.Prefs.GetInt("bonusMenus", 0), 1);
    EXPECT_FALSE(Active(*h.Input, "Bookmarks"));
    EXPECT_TRUE(Active(*h.Input, "RestartButton"));
    h.Tap(h.Input->Object().Find("Option"));
    EXPECT_TRUE(Active(*h.Input, "Bookmarks"));
    EXPECT_FALSE(Active(*h.Input, "BookmarkInactive"));

    ReconstructStateEvent().Send();
    EXPECT_FALSE(Active(*h.Input, "RestartButton"));
}

TEST(InputBarButtonsTest, RestartTextFollowsTheLanguage)
{
    ReplyHarness h;
    h.Open();
    auto* label = h.Input->Object().Find("RestartButton/Text")->GetComponent<Platform::Text>();
    EXPECT_EQ(label->GetText(), "Restart");
    // No frame runs after the switch, so the open label must change within the call.
    LanguageMaster::Instance()->SwitchLanguage(SystemLanguage::French);
    EXPECT_EQ(label->GetText(), "Recommencer");
}

TEST(InputBarButtonsTest, SpriteThatDoesNotDecodeLeavesTheTemplateLook)
{
    ReplyHarness h;
    // The harness already added the real sprite under this path, so the broken bytes must go in
    // after its constructor and before Open.
    h.Platform.Bundles.Add("Android/sprite/inputbutton_inactive.data", "inputbutton_inactive", "not a picture");
    LogCapture log;
    h.Open();
    EXPECT_TRUE(log.Contains("Fail to load Sprite"));
    EXPECT_EQ(h.Input->ReplaceSprite(InputUI::InputInactiveSprite), nullptr);
    EXPECT_NE(h.Input->ReplaceSprite(InputUI::InputActiveSprite), nullptr);
    // The button keeps a usable sprite, 128 wide, although its replacement is null.
    const auto look = h.Input->Object().Find("InputField/InputButton")->GetComponent<Platform::Image>()->GetSprite();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->texture->Width(), 128);
}

} // namespace
} // namespace Ossel
