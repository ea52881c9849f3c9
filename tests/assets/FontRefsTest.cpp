/*
 * Checks the game's fonts through FreeType. One test follows each .fontref, a text file holding
 * the path of an installed font, and looks for sample characters in that font. The other compares
 * the rune face, a font file among the bundles, with the installed font it derives from, glyph
 * index by glyph index. Each test opens its own FreeType library and releases its faces before it.
 */
#include "AssetFiles.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace AssetTests;

// Bundle is the path below bundles/font without its extension, and may include a subfolder.
// MustDraw is a sample of characters, not the full coverage needed.
struct FontCase {
    const char* Bundle;
    std::vector<char32_t> MustDraw;
};

// Seven of the eight font bundles the language manager loads name a font of a Debian
// package, with characters of the scripts each has to draw (the Latin print face draws
// Western text only; the CJK faces behind it draw the rest). The eighth, the rune face,
// is made from one (below).
const std::vector<FontCase>& FontCases()
{
    static const std::vector<FontCase> cases = {
        {"nunito_sans/nunitosans-regular", {U'A', U'z', U'\u00E9', U'\u00DF', U'\u2019', U'\u2026', U'\u00AB'}},
        {"wenquanyi/wqy-microhei", {U'A', U'\u4E2D', U'\u6C49', U'\u6F22', U'\u570B', U'\u3042', U'\u30A2'}},
        {"gochi_hand/gochihand-regular", {U'A', U'z', U'\u00E9', U'\u00E7', U'\u00DF', U'\u00FC'}},
        {"zhi_mang_xing/zhimangxing-regular", {U'\u6C49', U'\u8BED', U'\u4F60', U'\u597D'}},
        {"i_pencrane_b", {U'\u6F22', U'\u8A9E', U'\u4F60', U'\u597D'}},
        {"notosansjp-regular", {U'A', U'\u3042', U'\u30A2', U'\u6F22'}},
        {"shirokuma-regular", {U'\u3042', U'\u30A2', U'\u6F22', U'\u5B57'}},
    };
    return cases;
}

TEST(FontBundles, EachReferenceNamesAnInstalledFontThatDrawsItsScripts)
{
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    for (const FontCase& font : FontCases()) {
        SCOPED_TRACE(font.Bundle);
        std::filesystem::path ref = ContentDir() / "bundles" / "font" / (std::string(font.Bundle) + ".fontref");
        std::ifstream in(ref);
        ASSERT_TRUE(in) << ref;
        std::string path;
        std::getline(in, path);
        std::string rest;
        // An empty second line is accepted; text on it fails.
        EXPECT_FALSE(std::getline(in, rest) && !rest.empty()) << "a font reference is one line";
        // rfind with position 0 can match only at the very start, so this is a prefix test.
        ASSERT_EQ(path.rfind("/usr/share/fonts/", 0), 0u) << "fonts come from Debian packages: " << path;
        ASSERT_TRUE(std::filesystem::is_regular_file(path))
            << path << " (is its package in scripts/deps.txt installed?)";
        FT_Face face = nullptr;
        ASSERT_EQ(FT_New_Face(library, path.c_str(), 0, &face), 0) << path;
        for (char32_t ch : font.MustDraw) {
            // FreeType selects a Unicode character map by default when it opens a face, so code
            // points can be passed directly. Index 0 is the missing glyph.
            EXPECT_NE(FT_Get_Char_Index(face, ch), 0u) << "no glyph for U+" << std::hex << static_cast<unsigned>(ch);
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}

// What the transliteration of the fantasy look promises: each Latin letter, in either
// case, is drawn as its Elder Futhark rune.
constexpr std::pair<char32_t, char32_t> kLetterRunes[] = {
    {U'a', U'\u16A8'}, {U'b', U'\u16D2'}, {U'c', U'\u16B2'}, {U'd', U'\u16DE'}, {U'e', U'\u16D6'}, {U'f', U'\u16A0'},
    {U'g', U'\u16B7'}, {U'h', U'\u16BA'}, {U'i', U'\u16C1'}, {U'j', U'\u16C3'}, {U'k', U'\u16B2'}, {U'l', U'\u16DA'},
    {U'm', U'\u16D7'}, {U'n', U'\u16BE'}, {U'o', U'\u16DF'}, {U'p', U'\u16C8'}, {U'q', U'\u16B2'}, {U'r', U'\u16B1'},
    {U's', U'\u16CA'}, {U't', U'\u16CF'}, {U'u', U'\u16A2'}, {U'v', U'\u16B9'}, {U'w', U'\u16B9'}, {U'x', U'\u16EA'},
    {U'y', U'\u16C7'}, {U'z', U'\u16C9'}};

// Glyph indices are compared across the two files, so the derived face must keep this font's glyph
// order. An installed release that orders its glyphs differently would fail the test.
constexpr const char* kRuneSource = "/usr/share/fonts/opentype/junicode/JunicodeTwoBeta-Regular.otf";

TEST(RuneFace, LatinLettersDrawTheirRunesAndEverythingElseStaysAsInItsSourceFont)
{
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    const std::string path = (ContentDir() / "bundles" / "font" / "larkspur2-regular.otf").string();
    FT_Face face = nullptr;
    FT_Face source = nullptr;
    ASSERT_EQ(FT_New_Face(library, path.c_str(), 0, &face), 0) << path;
    ASSERT_EQ(FT_New_Face(library, kRuneSource, 0, &source), 0) << kRuneSource << " (fonts-junicode installed?)";
    EXPECT_STRNE(face->family_name, source->family_name) << "a derived face carries its own name";
    // FT_Load_Char scales the outline, so a size must be set first. Width 0 means the same as the
    // height.
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, 48), 0);
    for (const auto& [letter, rune] : kLetterRunes) {
        SCOPED_TRACE(static_cast<char>(letter));
        const FT_UInt runeGlyph = FT_Get_Char_Index(face, rune);
        // Without this check, a rune missing from both faces would give 0 everywhere and the
        // comparisons below would pass.
        ASSERT_NE(runeGlyph, 0u);
        EXPECT_EQ(runeGlyph, FT_Get_Char_Index(source, rune)) << "the rune itself keeps its glyph";
        EXPECT_EQ(FT_Get_Char_Index(face, letter), runeGlyph);
        // Shifts the letter to upper case: 'c' is 99 - 97 + 65 = 67, 'C'. Several letters may
        // share a rune, as c, k and q do.
        EXPECT_EQ(FT_Get_Char_Index(face, letter - U'a' + U'A'), runeGlyph);
        ASSERT_EQ(FT_Load_Char(face, letter, FT_LOAD_DEFAULT), 0);
        // A character can map to a glyph that is empty, so the index alone does not show that
        // anything is drawn.
        EXPECT_GT(face->glyph->outline.n_points, 0) << "the rune has an outline";
    }
    // Digits, punctuation, the space and accented letters lie outside the a-z table, so each must
    // map to the same index as in the source font.
    for (char32_t other : {U'0', U'7', U'.', U'?', U' ', U'\u00E9', U'\u00DF', U'\u2014'}) {
        EXPECT_EQ(FT_Get_Char_Index(face, other), FT_Get_Char_Index(source, other))
            << "U+" << std::hex << static_cast<unsigned>(other);
    }
    FT_Done_Face(source);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

} // namespace
