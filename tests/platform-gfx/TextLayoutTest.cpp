/*
 * Checks glyph measuring in Font and line building in TextLayout with real system fonts. The
 * fixture loads a Latin font and, if present, a CJK font as its fallback, and tests are skipped
 * when the font they need is not installed. Most tests measure character advances first and derive
 * the layout width from them, so they do not rely on one font's exact metrics. A character must be
 * requested at a size and style before its measurements can be read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Unicode.h"

namespace Platform {
namespace {

constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        latin = Font::FromFile(kLatinFont, &error);
        // A skip in SetUp also keeps the test body from running, so the tests can use the Latin
        // font without a null check.
        if (!latin) GTEST_SKIP() << "needs fonts-dejavu-core: " << error;
        cjk = Font::FromFile(kCjkFont, &error);
        // The CJK font is optional and stays null if it is absent; tests that need it check for
        // that themselves.
        if (cjk) latin->SetFallbacks({cjk});
    }
    float Advance(char32_t c, float size = 45)
    {
        // Prepares the character first, because the lookup below does not do it on demand.
        latin->RequestCharactersInTexture(std::u32string(1, c), size, FontStyle::Normal);
        CharacterInfo info;
        EXPECT_TRUE(latin->GetCharacterInfo(c, size, FontStyle::Normal, info));
        return info.advance;
    }
    TextSettings Settings(float width)
    {
        TextSettings s;
        // The settings get a plain pointer, and the fixture's shared pointer keeps the font alive
        // while they are used.
        s.font = latin.get();
        s.fontSize = 45;
        s.width = width;
        // High enough that no line is cut off, so only the width decides the result unless a test
        // lowers it.
        s.height = 10000;
        return s;
    }
    std::shared_ptr<Font> latin, cjk;
};

TEST_F(TextLayoutTest, CharacterInfoNeedsPreparingFirst)
{
    CharacterInfo info;
    // Each test loads its own font, so nothing has prepared this character yet and the lookup must
    // say so.
    EXPECT_FALSE(latin->GetCharacterInfo(U'Q', 33, FontStyle::Normal, info));
    latin->RequestCharactersInTexture("Q", 33, FontStyle::Normal);
    ASSERT_TRUE(latin->GetCharacterInfo(U'Q', 33, FontStyle::Normal, info));
    EXPECT_GT(info.advance, 10);
    CharacterInfo bold;
    // Style is part of what is prepared: the normal Q does not serve for the bold one.
    latin->RequestCharactersInTexture("Q", 33, FontStyle::Bold);
    ASSERT_TRUE(latin->GetCharacterInfo(U'Q', 33, FontStyle::Bold, bold));
    EXPECT_GT(bold.advance, info.advance);
}

// A size tag far beyond any screen (a typo in a plot script) draws at the
// largest glyph size instead of rendering bitmaps of gigabytes.
TEST_F(TextLayoutTest, SizesBeyondAnyScreenDrawAtTheLargestGlyphSize)
{
    const float largest = Advance(U'W', 1024);
    // Makes sure the reference is a real width, so the equalities below cannot hold between zeros.
    EXPECT_GT(largest, 500);
    // From just one above the limit up to infinity, so both the boundary and values no integer can
    // hold are covered.
    for (const float size : {1025.0f, 80080.0f, 1e30f, std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(Advance(U'W', size), largest) << size;
        latin->RequestCharactersInTexture(U"W", size, FontStyle::Bold);
        CharacterInfo info;
        ASSERT_TRUE(latin->GetCharacterInfo(U'W', size, FontStyle::Bold, info)) << size;
        EXPECT_LE(info.height, 1100) << size;
    }
    // Comparisons with NaN are false, so a simple upper limit would let it through. It has to end
    // up at size 1.
    EXPECT_EQ(Advance(U'W', std::nanf("")), Advance(U'W', 1));
}

TEST_F(TextLayoutTest, WordsWrapAtSpaces)
{
    // Widths come from the font itself, and the extra unit in each setting leaves room for
    // rounding.
    const float word = Advance(U'a') * 4;
    const float space = Advance(U' ');
    // Room for two words and a space, not three.
    auto result = TextLayout::Build("aaaa aaaa aaaa", Settings(word * 2 + space + 1));
    EXPECT_EQ(result.lineCount, 2);
    auto one = TextLayout::Build("aaaa aaaa aaaa", Settings(word * 3 + space * 2 + 1));
    EXPECT_EQ(one.lineCount, 1);
    // Three words and the two spaces between them, with a tolerance of 2 for rounding.
    EXPECT_NEAR(one.preferredWidth, word * 3 + space * 2, 2);
}

TEST_F(TextLayoutTest, LongWordBreaksBetweenCharacters)
{
    const float a = Advance(U'a');
    auto result = TextLayout::Build("aaaaaaaaaa", Settings(a * 4 + 1));
    EXPECT_EQ(result.lineCount, 3);
    // Four letters fit on a line, so ten split into 4, 4 and 2, with lines starting at 0, 4 and 8.
    EXPECT_EQ(result.lineStarts, (std::vector<std::size_t>{0, 4, 8}));
}

TEST_F(TextLayoutTest, CjkWrapsBetweenAnyCharacters)
{
    if (!cjk) GTEST_SKIP() << "needs fonts-wqy-microhei";
    // Measured on the CJK font directly, as the Latin font only reaches these characters through
    // its fallback.
    cjk->RequestCharactersInTexture(U"漢", 45, FontStyle::Normal);
    CharacterInfo info;
    ASSERT_TRUE(cjk->GetCharacterInfo(U'漢', 45, FontStyle::Normal, info));
    // Ten characters at three to a line give 3 + 3 + 3 + 1, four lines without a single space to
    // break at.
    auto result = TextLayout::Build("漢字漢字漢字漢字漢字", Settings(info.advance * 3 + 1));
    EXPECT_EQ(result.lineCount, 4);
    // One glyph for each character: none is lost at a break.
    EXPECT_EQ(result.glyphs.size(), 10u);
}

TEST_F(TextLayoutTest, PunctuationKeptOffLineStartWhenAsked)
{
    if (!cjk) GTEST_SKIP() << "needs fonts-wqy-microhei";
    cjk->RequestCharactersInTexture(U"漢。", 45, FontStyle::Normal);
    CharacterInfo han, stop;
    ASSERT_TRUE(cjk->GetCharacterInfo(U'漢', 45, FontStyle::Normal, han));
    ASSERT_TRUE(cjk->GetCharacterInfo(U'。', 45, FontStyle::Normal, stop));
    TextSettings s = Settings(han.advance * 3 + 1);
    // Without the rule the full stop starts line 2; with it "漢。" moves down together.
    auto plain = TextLayout::Build("漢漢漢。", s);
    s.keepPunctuationOffLineStart = true;
    auto kept = TextLayout::Build("漢漢漢。", s);
    ASSERT_EQ(plain.lineCount, 2);
    ASSERT_EQ(kept.lineCount, 2);
    // The third Han is on line 1 in plain, on line 2 with the full stop when kept.
    auto middle = [](const PlacedGlyph& g) { return (g.y0 + g.y1) / 2; };
    // The full stop sits lower than a Han character, so middles differ even within a line. Half a
    // line height tells that small offset from a real change of line.
    const float half = cjk->LineHeight(45) / 2;
    // Y grows upwards, so a positive difference means the third Han is above the full stop.
    EXPECT_GT(middle(plain.glyphs[2]) - middle(plain.glyphs[3]), half);
    EXPECT_LT(std::abs(middle(kept.glyphs[2]) - middle(kept.glyphs[3])), half);
}

TEST_F(TextLayoutTest, ExplicitBreaksLineSpacingAndTruncation)
{
    auto single = TextLayout::Build("a\nb\nc", Settings(1000));
    EXPECT_EQ(single.lineCount, 3);
    TextSettings spaced = Settings(1000);
    spaced.lineSpacing = 2;
    auto doubled = TextLayout::Build("a\nb\nc", spaced);
    // Only a clear increase is asked for, since the share of the height that spacing scales
    // depends on the font.
    EXPECT_GT(doubled.preferredHeight, single.preferredHeight * 1.5f);

    TextSettings small = Settings(1000);
    // Room for one and a half lines: the first fits, the second does not, so just "a" is left.
    small.height = latin->LineHeight(45) * 1.5f;
    auto truncated = TextLayout::Build("a\nb\nc", small);
    EXPECT_EQ(truncated.glyphs.size(), 1u);
    // With overflow the same height no longer cuts anything, and all three letters come back.
    small.vertical = VerticalWrap::Overflow;
    EXPECT_EQ(TextLayout::Build("a\nb\nc", small).glyphs.size(), 3u);
}

TEST_F(TextLayoutTest, AlignmentMovesLines)
{
    TextSettings s = Settings(1000);
    s.height = 500;
    auto left = TextLayout::Build("ab", s);
    s.alignment = TextAnchor::MiddleCenter;
    auto centre = TextLayout::Build("ab", s);
    s.alignment = TextAnchor::LowerRight;
    auto right = TextLayout::Build("ab", s);
    ASSERT_EQ(left.glyphs.size(), 2u);
    // Not exactly 0, because a glyph has a little empty space before its outline.
    EXPECT_LT(left.glyphs[0].x0, 20);
    // Centred text starts at (1000 - width) / 2, which is 500 less half the width.
    EXPECT_NEAR(centre.glyphs[0].x0, 500 - left.preferredWidth / 2, 6);
    EXPECT_GT(right.glyphs[1].x1, 990);
    // The default anchor is at the top, and with y growing upwards the heights fall from there
    // through the middle to the bottom.
    EXPECT_GT(left.glyphs[0].y0, centre.glyphs[0].y0);
    EXPECT_GT(centre.glyphs[0].y0, right.glyphs[0].y0);
    EXPECT_LT(right.glyphs[0].y0, 30);
}

TEST_F(TextLayoutTest, RichTextSizesAndColoursReachGlyphs)
{
    auto result = TextLayout::Build("a<size=90><color=#00FF00>a</color></size>", Settings(1000));
    ASSERT_EQ(result.glyphs.size(), 2u);
    // Size 90 is twice the 45 of the settings; 1.6 leaves room for rounding of the small glyph's
    // box.
    EXPECT_GT(result.glyphs[1].y1 - result.glyphs[1].y0, (result.glyphs[0].y1 - result.glyphs[0].y0) * 1.6f);
    EXPECT_FLOAT_EQ(result.glyphs[1].color.g, 1.0f);
    // The first letter lies outside the tags and keeps the colour of the settings, which has no
    // green.
    EXPECT_FLOAT_EQ(result.glyphs[0].color.g, 0.0f);
}

} // namespace
} // namespace Platform
