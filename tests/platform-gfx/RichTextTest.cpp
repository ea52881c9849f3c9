/*
 * Checks how RichText turns tagged text into runs and how Unicode classifies and decodes
 * characters. The tests pass short strings to Parse, StripTags and SourceIndices, three views of
 * the same tag rules: a recognised tag vanishes and changes the style, while an unrecognised one
 * stays as text. Each test stands alone and shares no state.
 */
#include <gtest/gtest.h>

#include "platform/text/RichText.h"
#include "platform/text/Unicode.h"

namespace Platform {
namespace {

std::string Utf8(const std::u32string& s) { return Unicode::Encode(s); }

TEST(RichText, NestedTagsSplitIntoRuns)
{
    auto runs = RichText::Parse("a<b>b<i>c</i></b><size=60>d</size><color=#FF000080>e</color>", 45, false, false);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(Utf8(runs[0].text), "a");
    EXPECT_FALSE(runs[0].bold);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_FALSE(runs[1].italic);
    EXPECT_TRUE(runs[2].bold);
    EXPECT_TRUE(runs[2].italic);
    EXPECT_EQ(runs[3].size, 60);
    ASSERT_TRUE(runs[4].color.has_value());
    EXPECT_FLOAT_EQ(runs[4].color->r, 1.0f);
    // The last two hex digits are alpha: 0x80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(runs[4].color->a, 128.0f / 255.0f, 1e-6);
    // The size 60 ended with its closing tag, so this run is back at the 45 passed to Parse.
    EXPECT_EQ(runs[4].size, 45);
}

TEST(RichText, UnknownOrMalformedTagsShowAsText)
{
    struct Case {
        const char* input;
        const char* shown;
    } cases[] = {
        {"<u>x</u>", "<u>x</u>"},
        {"<size=abc>x", "<size=abc>x"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"a < b > c", "a < b > c"},
        {"x</b>", "x</b>"},
        {"<b>open", "open"},
        {"<b><i>x</b>y</i>", "xy"},
        {"1 < 2", "1 < 2"},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::StripTags(c.input), c.shown) << c.input;
}

TEST(RichText, ClosingOuterTagKeepsInnerOneOpen)
{
    auto runs = RichText::Parse("<b><i>x</b>y</i>z", 45, false, false);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].bold && runs[0].italic);
    EXPECT_TRUE(!runs[1].bold && runs[1].italic);
    EXPECT_TRUE(!runs[2].bold && !runs[2].italic);
}

TEST(RichText, PlainModeKeepsTags)
{
    auto runs = RichText::Parse("<b>x</b>", 45, false, false, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(Utf8(runs[0].text), "<b>x</b>");
}

TEST(RichText, SourceIndicesSkipRecognisedTagsOnly)
{
    using V = std::vector<std::size_t>;
    // "a" is at 0, the tag fills 1 to 3, "c" is at 4, the closing tag fills 5 to 8, and "d" is at
    // 9.
    EXPECT_EQ(RichText::SourceIndices("a<b>c</b>d"), (V{0, 4, 9}));
    // An unknown tag counts character by character, and é gets one entry although it takes two
    // bytes in UTF-8.
    EXPECT_EQ(RichText::SourceIndices("<x>é"), (V{0, 1, 2, 3}));
    EXPECT_EQ(RichText::SourceIndices("<b>c</b>", false), (V{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(Unicode, ClassesAndBrokenUtf8)
{
    EXPECT_TRUE(Unicode::IsPunctuation(U'。'));
    EXPECT_TRUE(Unicode::IsPunctuation(U','));
    EXPECT_FALSE(Unicode::IsPunctuation(U'a'));
    EXPECT_TRUE(Unicode::IsCjk(U'漢'));
    EXPECT_TRUE(Unicode::IsCjk(U'か'));
    EXPECT_FALSE(Unicode::IsCjk(U'é'));
    // The literal is split because a hex escape would otherwise take the following b as another
    // digit.
    EXPECT_EQ(Unicode::Decode("a\xff"
                              "b"),
              U"a\uFFFDb");
}

} // namespace
} // namespace Platform
