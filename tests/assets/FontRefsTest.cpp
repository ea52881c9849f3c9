#include "AssetFiles.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace AssetTests;

struct FontCase {
    const char* Bundle;
    std::vector<char32_t> MustDraw;
};

// The seven font bundles the language manager loads, with characters of the scripts
// each has to draw (the Chinese languages print with the English print font).
const std::vector<FontCase>& FontCases()
{
    static const std::vector<FontCase> cases = {
        {"nunito_sans/nunitosans-regular", {U'A', U'z', U'\u00E9', U'\u00DF', U'\u4E2D', U'\u6C49', U'\u6F22', U'\u570B'}},
        {"gochi_hand/gochihand-regular", {U'A', U'z', U'\u00E9', U'\u00E7', U'\u00DF', U'\u00FC'}},
        {"zhi_mang_xing/zhimangxing-regular", {U'\u6C49', U'\u8BED', U'\u4F60', U'\u597D'}},
        {"i_pencrane_b", {U'\u6F22', U'\u8A9E', U'\u4F60', U'\u597D'}},
        {"notosansjp-regular", {U'A', U'\u3042', U'\u30A2', U'\u6F22'}},
        {"shirokuma-regular", {U'\u3042', U'\u30A2', U'\u6F22', U'\u5B57'}},
        // Elder Futhark letters that the rune transliteration of a..z uses.
        {"larkspur2-regular", {U'\u16A8', U'\u16D2', U'\u16B2', U'\u16DE', U'\u16D6', U'\u16A0', U'\u16B7', U'\u16BA',
                               U'\u16C1', U'\u16C3', U'\u16DA', U'\u16D7', U'\u16BE', U'\u16DF', U'\u16C8', U'\u16B1',
                               U'\u16CA', U'\u16CF', U'\u16A2', U'\u16B9', U'\u16EA', U'\u16C7', U'\u16C9'}},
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
        EXPECT_FALSE(std::getline(in, rest) && !rest.empty()) << "a font reference is one line";
        ASSERT_EQ(path.rfind("/usr/share/fonts/", 0), 0u) << "fonts come from Debian packages: " << path;
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path << " (is its package in scripts/deps.txt installed?)";
        FT_Face face = nullptr;
        ASSERT_EQ(FT_New_Face(library, path.c_str(), 0, &face), 0) << path;
        for (char32_t ch : font.MustDraw) {
            EXPECT_NE(FT_Get_Char_Index(face, ch), 0u) << "no glyph for U+" << std::hex << static_cast<unsigned>(ch);
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}

}  // namespace
