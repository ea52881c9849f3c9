/*
 * Drives the chat's notification banners through a list harness and checks how long they stay, how
 * tall they grow and which language their time label uses. Each test delivers a notice as a story
 * message, then reads the panel's banner list, where the newest comes last. Time moves only when a
 * test runs the harness, so the order of deliveries and waits decides what is on show.
 */
#include "screens-chat-list/ListHarness.h"

#include "platform/widgets/Text.h"
#include "runtime/language/LanguageMaster.h"
#include "screens/chat/ChatFonts.h"
#include "screens/chat/cells/PushMessageUI.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Ossel {
namespace {

using OsselTest::ListHarness;

class BannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.Open();
        // As once the input bar has been up for half a second.
        h.Driver().framePassed = true;
    }
    void Notice(const std::string& text) { h.Deliver(text, Larkspur::MessageType::Notification); }
    std::string Text(PushMessageUI* banner, const char* child) const
    {
        return banner->Object().Find(child)->GetComponent<Platform::Text>()->GetText();
    }

    ListHarness h;
};

TEST_F(BannerTest, ANewerBannerRemovesTheOlderAfterAMomentAndLastsItsFullTime)
{
    Notice("first notice");
    ASSERT_EQ(h.Banners->Banners().size(), 1u);
    PushMessageUI* first = h.Banners->Banners()[0];
    EXPECT_EQ(Text(first, "Text"), "first notice");
    EXPECT_EQ(Text(first, "Time"), "now");
    // A notice lives in the banner alone and never joins the chat's messages.
    EXPECT_TRUE(h.Driver().Messages.empty());

    h.RunSeconds(1.0);
    Notice("second notice");
    ASSERT_EQ(h.Banners->Banners().size(), 2u);
    PushMessageUI* second = h.Banners->Banners()[1];
    // The older banner outlives the newer one's arrival briefly: still there after 0.26 s, gone by
    // 0.32 s.
    h.RunSeconds(0.26);
    EXPECT_EQ(h.Banners->Banners().size(), 2u);
    h.RunSeconds(0.06);
    ASSERT_EQ(h.Banners->Banners().size(), 1u);
    EXPECT_EQ(h.Banners->Banners()[0], second);

    // Counted from the second notice, this stops at 3.19 s and the next step at 3.29 s, bracketing
    // a lifetime of about 3.25 s.
    h.RunSeconds(3.25 - 0.32 - 0.06);
    EXPECT_EQ(h.Banners->Banners().size(), 1u);
    h.RunSeconds(0.1);
    EXPECT_TRUE(h.Banners->Banners().empty());
    // The banner objects must leave the panel too, not just its list.
    EXPECT_EQ(h.Banners->Object().ChildCount(), 0u);
}

TEST_F(BannerTest, BannersGrowALineHeightForEachFurtherLine)
{
    Notice("short");
    const float template_height = h.Banners->Banners()[0]->Transform().SizeDelta().y;
    auto font = ChatPrintFont();
    ASSERT_NE(font, nullptr);
    font->RequestCharactersInTexture(std::u32string(U"a"), 45, Platform::FontStyle::Normal);
    Platform::CharacterInfo a;
    ASSERT_TRUE(font->GetCharacterInfo(U'a', 45, Platform::FontStyle::Normal, a));
    // Words over half of the 832 units a 1080-wide canvas leaves: one a line.
    const std::string word(static_cast<std::size_t>(std::floor(600.0f / a.advance)), 'a');
    Notice(word + " " + word + " " + word);
    // Three words make three lines, so two further ones at 61 units each add 122.
    EXPECT_FLOAT_EQ(h.Banners->Banners().back()->Transform().SizeDelta().y, template_height + 122.0f);
}

TEST_F(BannerTest, TheTimeLabelSaysNowInTheDisplayLanguage)
{
    LanguageMaster::Instance()->SwitchLanguage(SystemLanguage::Japanese);
    h.WorldFrames(3);
    h.Driver().framePassed = true;
    Notice("\u304a\u77e5\u3089\u305b");
    ASSERT_FALSE(h.Banners->Banners().empty());
    EXPECT_EQ(Text(h.Banners->Banners().back(), "Time"), "\u4eca");
    // Wrapped in a string so that the characters are compared, not the pointers.
    EXPECT_EQ(PushMessageUI::NowText(SystemLanguage::ChineseTraditional), std::string("\u73fe\u5728"));
    // A language without a word gives null, which callers must check before using it as text.
    EXPECT_EQ(PushMessageUI::NowText(SystemLanguage::Other), nullptr);
}

} // namespace
} // namespace Ossel
