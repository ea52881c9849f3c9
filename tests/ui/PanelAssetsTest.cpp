#include "ui/PanelHarness.h"

#include "runtime/language/LanguageMaster.h"
#include "ui/PanelAssets.h"
#include "ui/PanelFonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Ossel {
namespace {

std::shared_ptr<const std::string> FontFile()
{
    const std::filesystem::path path = std::string(OSSEL_SOURCE_DIR) + "/content/bundles/font/larkspur2-regular.otf";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::make_shared<const std::string>(bytes.str());
}

// Templates name fonts by role; the role resolves to the display language's
// font of that role once the language manager has it, and other names keep
// the fonts registered by name.
TEST(PanelAssetsTest, FontRolesResolveToTheDisplayLanguagesFonts)
{
    OsselTest::PanelHarness h;
    h.Launch();
    auto* languages = LanguageMaster::Instance();
    ASSERT_NE(languages, nullptr);
    const SystemLanguage language = LanguageMaster::Normalize(languages->Language);
    const auto bundle = OsselTest::OneAssetBundle(*FontFile(), Platform::AssetKind::Font);
    ASSERT_FALSE(bundle->First()->bytes.empty());
    languages->LoadFontFromBundle(LanguageMaster::PrintFont(language), bundle);

    PanelAssets assets(OSSEL_FIXTURE_DIR);
    auto print = assets.FindFont("Print");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print, PrintFont(language));
    EXPECT_EQ(assets.FindFont("Print"), print);

    auto named = PrintFont(language);
    assets.AddFont("Title", named);
    EXPECT_EQ(assets.FindFont("Title"), named);
    EXPECT_EQ(assets.FindFont("NoSuchFont"), nullptr);

    FontRole role{};
    EXPECT_TRUE(FontRoleNamed("Handwriting", role));
    EXPECT_EQ(role, FontRole::Handwriting);
    EXPECT_FALSE(FontRoleNamed("print", role));
}

} // namespace
} // namespace Ossel
