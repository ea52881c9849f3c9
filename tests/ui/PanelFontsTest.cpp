#include "ui/PanelHarness.h"

#include "runtime/language/LanguageMaster.h"
#include "ui/PanelFonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Ossel {
namespace {

// The bytes of the installed font that a font bundle's reference names.
std::shared_ptr<const std::string> ReferencedFont(const std::string& bundle)
{
    std::ifstream reference(std::string(OSSEL_SOURCE_DIR) + "/content/bundles/font/" + bundle + ".fontref");
    std::string path;
    std::getline(reference, path);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::make_shared<const std::string>(bytes.str());
}

constexpr float kSize = 40.0f;

// The advance of one character as the face that draws it shapes it.
float Advance(const Platform::Font& font, char32_t c)
{
    std::vector<Platform::ShapedGlyph> shaped;
    const std::u32string text(1, c);
    font.FontFor(c).Shape(text, kSize, Platform::FontStyle::Normal, shaped);
    return shaped.empty() ? 0.0f : shaped.front().advance;
}

// Latin languages set Western text (its punctuation included) in the Latin face
// and take from the CJK face only what the Latin one lacks; CJK languages set
// their text in their own face with the Latin one behind it.
TEST(PanelFontsTest, EachLanguagePrintsInItsScriptsFaceWithTheOtherScriptsFaceBehind)
{
    OsselTest::PanelHarness h;
    h.Launch();
    auto* languages = LanguageMaster::Instance();
    ASSERT_NE(languages, nullptr);
    for (FontType type : {FontType::EnglishPrint, FontType::ChineseSimplifiedPrint, FontType::JapanesePrint}) {
        const auto bundle =
            OsselTest::OneAssetBundle(*ReferencedFont(LanguageMaster::FontBundle(type)), Platform::AssetKind::Font);
        ASSERT_FALSE(bundle->First()->bytes.empty()) << LanguageMaster::FontBundle(type);
        languages->LoadFontFromBundle(type, bundle);
    }
    const std::string latin = "nunito_sans/nunitosans-regular";
    const std::string chinese = "wenquanyi/wqy-microhei";
    const std::string japanese = "notosansjp-regular";

    struct Case {
        SystemLanguage language;
        std::string face;
        std::vector<std::string> behind;
    };
    const std::vector<Case> cases = {
        {SystemLanguage::English, latin, {chinese}},
        {SystemLanguage::French, latin, {chinese}},
        {SystemLanguage::German, latin, {chinese}},
        {SystemLanguage::Japanese, japanese, {latin}},
        {SystemLanguage::ChineseSimplified, chinese, {latin}},
        {SystemLanguage::ChineseTraditional, chinese, {latin}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LanguageMaster::FolderFor(c.language));
        const auto font = PrintFont(c.language);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->Name(), c.face);
        std::vector<std::string> behind;
        for (const auto& fallback : font->Fallbacks()) behind.push_back(fallback->Name());
        EXPECT_EQ(behind, c.behind);
    }

    // French: "l’ Océan" and "Enter text…" keep Western widths; a language's own
    // name in another script still draws, from the face behind.
    const auto french = PrintFont(SystemLanguage::French);
    for (char32_t c : {U'l', U'\u2019', U' ', U'O', U'\u00E9', U'a', U'n', U'\u2026', U'.'}) {
        EXPECT_EQ(french->FontFor(c).Name(), latin) << static_cast<unsigned>(c);
    }
    const auto chineseFont = PrintFont(SystemLanguage::ChineseSimplified);
    for (char32_t c : {U'\u2019', U'.', U' '}) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        EXPECT_LT(Advance(*french, c), 0.4f * kSize) << "not drawn full-width";
    }
    EXPECT_LT(Advance(*french, U'\u2019'), Advance(*chineseFont, U'\u2019')) << "narrower than the CJK face's";
    for (char32_t c : {U'\u65E5', U'\u8A9E', U'\u7B80', U'\u3042'}) {
        EXPECT_EQ(french->FontFor(c).Name(), chinese) << static_cast<unsigned>(c);
        EXPECT_GT(Advance(*french, c), 0.75f * kSize) << "CJK characters stay full-width";
    }

    // Japanese: kana and kanji from the Japanese face.
    const auto japaneseFont = PrintFont(SystemLanguage::Japanese);
    for (char32_t c : {U'\u3042', U'\u30A2', U'\u6F22', U'\u3002'}) {
        EXPECT_EQ(japaneseFont->FontFor(c).Name(), japanese) << static_cast<unsigned>(c);
    }
}

} // namespace
} // namespace Ossel
