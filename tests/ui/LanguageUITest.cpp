/*
 * Drives the language panel through bus events and button clicks on a headless world.
 * ShowBottomEvent moves the panel between its two resting heights and, on the way back, reopens
 * the settings panel; a click changes the language through LanguageMaster and the stored
 * preference. A separate test covers the label fonts, which have to be looked up again when the
 * panel opens because bundles may arrive after it was made.
 */
#include "ui/PanelHarness.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/language/LanguageMaster.h"
#include "ui/LanguageUI.h"
#include "ui/PanelFonts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Ossel {
namespace {

using OsselTest::PanelHarness;

// Builds the smallest panel the code under test can work with: a root and one button per language.
// The tests find the buttons by these object names.
Platform::GameObject* LanguageTemplate(Platform::World& world)
{
    auto& root = world.CreateObject("LanguagePanel");
    for (const char* name : {"SimplifiedChinese", "TraditionalChinese", "English", "Japanese", "French", "German"}) {
        world.CreateObject(name, &root).AddComponent<Platform::Button>();
    }
    return &root;
}

class LanguageUITest : public ::testing::Test {
protected:
    // The template has to be registered before ShowUI, because the harness answers null for a path
    // it does not know.
    void SetUp() override
    {
        h.Templates["UI/LanguagePanel"] = LanguageTemplate;
        h.Launch();
        panel = h.Panels().ShowUI<LanguageUI>(UINameConfig::LanguagePanel);
        ASSERT_NE(panel, nullptr);
    }

    // Local position without its z, for comparison with the panel's two rest positions.
    Platform::Vector2 Position() const
    {
        const auto p = panel->Object().Transform().LocalPosition();
        return {p.x, p.y};
    }

    PanelHarness h;
    LanguageUI* panel = nullptr;
};

TEST_F(LanguageUITest, SlidesUpOnShowBottomAndDownAfterShowingSettingsAgain)
{
    EXPECT_FLOAT_EQ(Position().y, LanguageUI::ExpandRect.y);
    // An event that names another panel must leave this one where it is, even after five frames.
    ShowBottomEvent(true, UINameConfig::SettingsPanel, true).Send();
    h.WorldFrames(5);
    EXPECT_FLOAT_EQ(Position().y, LanguageUI::ExpandRect.y);

    ShowBottomEvent(true, UINameConfig::LanguagePanel, false).Send();
    // Three frames are enough to leave the start but not to arrive, which shows that the panel
    // slides instead of jumping. Sixty frames then let it come to rest.
    h.WorldFrames(3);
    EXPECT_GT(Position().y, LanguageUI::ExpandRect.y);
    EXPECT_LT(Position().y, LanguageUI::ShrinkRect.y);
    h.WorldFrames(60);
    EXPECT_FLOAT_EQ(Position().y, LanguageUI::ShrinkRect.y);
    // Comes to -854.5, which pins the constant itself and not just the panel's agreement with it.
    EXPECT_FLOAT_EQ(LanguageUI::ShrinkRect.y, -1722.5f + 868.0f);

    EXPECT_FALSE(h.Panels().IsUIOpen(UINameConfig::SettingsPanel));
    // The settings panel opens at once, before the slide back has run a frame.
    ShowBottomEvent(false, UINameConfig::LanguagePanel, false).Send();
    EXPECT_TRUE(h.Panels().IsUIOpen(UINameConfig::SettingsPanel));
    h.WorldFrames(60);
    EXPECT_FLOAT_EQ(Position().y, LanguageUI::ExpandRect.y);
}

TEST_F(LanguageUITest, EachButtonSwitchesToItsLanguage)
{
    // The fixture package has no Chinese folders: choosing one is refused
    // and the language before it stays.
    const std::vector<std::pair<const char*, int>> buttons = {
        {"German", 5},  {"Japanese", 6}, {"TraditionalChinese", 6}, {"SimplifiedChinese", 6},
        {"English", 1}, {"French", 4},
    };
    // The order of the rows matters: the two Chinese buttons follow Japanese, so a refused choice
    // shows as the 6 that Japanese stored.
    for (const auto& [name, preference] : buttons) {
        SCOPED_TRACE(name);
        panel->Object().Find(name)->GetComponent<Platform::Button>()->OnClick().Emit();
        EXPECT_EQ(h.Platform.Prefs.GetInt("Language", 0), preference);
    }
    // French is the last button pressed, so both the language and the loaded script folder must
    // end there.
    EXPECT_EQ(LanguageMaster::Instance()->Language, SystemLanguage::French);
    EXPECT_EQ(h.Driver().LoadedFolder(), "FrenchPlotScripts");
}

TEST_F(LanguageUITest, DisabledPanelNoLongerFollowsTheBus)
{
    // Once hidden, the panel gets the same event that moved it in the slide test and must stay put
    // for thirty frames.
    h.Panels().HideUI(UINameConfig::LanguagePanel);
    ShowBottomEvent(true, UINameConfig::LanguagePanel, false).Send();
    h.WorldFrames(30);
    EXPECT_FLOAT_EQ(Position().y, LanguageUI::ExpandRect.y);
}

// The panel is made before the font bundles arrive: opening it gives each
// label the font of its own language as it stands then.
TEST(LanguageUIFontsTest, LabelsTakeTheFontsThatArrivedByTheTimeThePanelOpens)
{
    PanelHarness h;
    // The shared template has bare buttons; here each one also gets a Text child to carry a font.
    h.Templates["UI/LanguagePanel"] = [](Platform::World& world) -> Platform::GameObject* {
        auto* root = LanguageTemplate(world);
        for (auto* button : root->GetComponentsInChildren<Platform::Button>()) {
            world.CreateObject("Text", &button->Object()).AddComponent<Platform::Text>();
        }
        return root;
    };
    h.Launch();
    auto* languages = LanguageMaster::Instance();
    ASSERT_NE(languages, nullptr);
    languages->Language = SystemLanguage::ChineseSimplified;
    // Each call builds a new bundle from the same font file, so loading it twice yields two
    // distinct font objects that can be told apart.
    const auto fontFile = [] {
        std::ifstream in(std::string(OSSEL_SOURCE_DIR) + "/content/bundles/font/larkspur2-regular.otf",
                         std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return OsselTest::OneAssetBundle(bytes.str(), Platform::AssetKind::Font);
    };
    const FontType print = LanguageMaster::PrintFont(SystemLanguage::ChineseSimplified);
    languages->LoadFontFromBundle(print, fontFile());
    auto* panel = h.Panels().ShowUI<LanguageUI>(UINameConfig::LanguagePanel);
    ASSERT_NE(panel, nullptr);
    auto* label = panel->Object().Find("SimplifiedChinese")->GetComponentInChildren<Platform::Text>();
    ASSERT_NE(label, nullptr);
    const auto early = label->GetFont();

    languages->LoadFontFromBundle(print, fontFile());
    ShowBottomEvent(true, UINameConfig::LanguagePanel, false).Send();
    const auto arrived = PrintFont(SystemLanguage::ChineseSimplified);
    ASSERT_NE(arrived, nullptr);
    // Without this the last check could pass with the font the label already had.
    ASSERT_NE(arrived, early);
    EXPECT_EQ(label->GetFont(), arrived);
}

} // namespace
} // namespace Ossel
