/*
 * Tests the language, font and picture managers against fake bundles whose loads finish when the
 * test says so. A request goes through ABMaster to the fake loader; after Complete(), or at once
 * with AutoComplete, steps of the ManagerRunner let the waiting routines hand the asset to its
 * callback. The managers are process-wide singletons that reach the platform through installed
 * pointers, so each test resets them before it installs its own platform and again before that
 * platform is destroyed. ABMaster is initialised before the managers that load through it.
 */
#include "common/LogCapture.h"
#include "runtime/ManagerHarness.h"
#include "runtime/bundles/ABMaster.h"
#include "runtime/bundles/CGMaster.h"
#include "runtime/core/ManagerRunner.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/language/LanguageMaster.h"

#include <gtest/gtest.h>

namespace Ossel {
namespace {

// Keeps just the event ids in order of arrival, so comparing Seen with a list checks both which
// events came and that none came twice.
struct Recorder : IEventObserver {
    std::vector<EventID> Seen;
    void HandleEvent(const EventData& e) override { Seen.push_back(e.eid); }
};

// With no stored preference, Init takes the phone's language, stores its number and picks the
// matching script folder. A phone language outside the list is stored as 1, English.
TEST(LanguageMasterTest, FirstStartTakesThePhoneLanguage)
{
    struct Case {
        SystemLanguage Phone;
        int Preference;
        std::string Folder;
    };
    const std::vector<Case> cases = {
        {SystemLanguage::Other, 1, "EnglishPlotScripts"},
        {SystemLanguage::ChineseTraditional, 2, "PlotScripts"},
        {SystemLanguage::ChineseSimplified, 3, "ChineseSimplifiedPlotScripts"},
        {SystemLanguage::French, 4, "FrenchPlotScripts"},
        {SystemLanguage::German, 5, "GermanPlotScripts"},
        {SystemLanguage::Japanese, 6, "JapanesePlotScripts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Preference);
        GameMaster::RelaunchManagers();
        OsselTest::FakePlatform platform;
        // Set before Install(), which copies the language into the host description; a later
        // change would not reach the managers.
        platform.SystemLanguage = c.Phone;
        platform.Install();
        TimeMaster::Instance()->Init();
        ABMaster::Instance()->Init();
        LanguageMaster::Instance()->Init();
        EXPECT_EQ(platform.Prefs.GetInt("Language", 0), c.Preference);
        EXPECT_EQ(LanguageMaster::Instance()->FolderPath(), c.Folder);
        // Resets the managers while this round's platform still exists, since the installed
        // services point into it.
        GameMaster::RelaunchManagers();
    }
}

TEST(LanguageMasterTest, StoredPreferenceIsMappedAndUnlistedValuesAreEnglish)
{
    // 0 and 7 lie just outside the listed numbers 1 to 6 and must fall back to English rather than
    // fail.
    for (const auto& [value, expected] :
         std::vector<std::pair<int, SystemLanguage>>{{7, SystemLanguage::English},
                                                     {0, SystemLanguage::English},
                                                     {2, SystemLanguage::ChineseTraditional},
                                                     {6, SystemLanguage::Japanese}}) {
        EXPECT_EQ(LanguageMaster::FromPreference(value), expected) << value;
    }
    EXPECT_EQ(LanguageMaster::PrintFont(SystemLanguage::ChineseSimplified), FontType::ChineseSimplifiedPrint);
    // Both Chinese scripts share one print bundle although their font types differ, so a single
    // load serves both.
    EXPECT_EQ(LanguageMaster::FontBundle(FontType::ChineseTraditionalPrint),
              LanguageMaster::FontBundle(FontType::ChineseSimplifiedPrint));
    EXPECT_EQ(LanguageMaster::PrintFont(SystemLanguage::French), FontType::EnglishPrint);
    EXPECT_EQ(LanguageMaster::HandwritingFont(SystemLanguage::ChineseSimplified),
              FontType::ChineseSimplifiedHandwriting);
    EXPECT_EQ(LanguageMaster::PrintFont(SystemLanguage::Japanese), FontType::JapanesePrint);
    EXPECT_EQ(LanguageMaster::HandwritingFont(SystemLanguage::German), FontType::EnglishHandwriting);
    // Pins the number of this enum value, so inserting or reordering font types shows up here.
    EXPECT_EQ(static_cast<int>(FontType::JapaneseHandwriting), 8);
}

TEST(LanguageMasterTest, FontsArriveFromTheirBundlesAndSwitchingStoresAndAnnounces)
{
    GameMaster::RelaunchManagers();
    ManagerRunner routines;
    OsselTest::FakePlatform platform;
    // A stored first start makes this a later run, so the stored language 3 is used and not the
    // fake phone's English.
    platform.Prefs.SetString("FirstTime", "2026-01-01T09:00:00");
    platform.Prefs.SetInt("Language", 3);
    platform.Bundles.Add("Android/font/nunito_sans/nunitosans-regular.data", "nunito", "latin-print");
    platform.Bundles.Add("Android/font/wenquanyi/wqy-microhei.data", "wqy", "zh-print");
    platform.Bundles.Add("Android/font/zhi_mang_xing/zhimangxing-regular.data", "zmx", "zh-hand");
    platform.Install();
    TimeMaster::Instance()->Init();
    ABMaster::Instance()->Init();
    auto* language = LanguageMaster::Instance();
    LogCapture log;
    language->Init();
    EXPECT_EQ(language->Language, SystemLanguage::ChineseSimplified);
    // Only the language's own faces: handwriting, print, the Latin face behind it, runes.
    std::vector<std::string> requested;
    for (const auto& request : platform.Bundles.Requests) requested.push_back(request.Path);
    EXPECT_EQ(requested, (std::vector<std::string>{"Android/font/zhi_mang_xing/zhimangxing-regular.data",
                                                   "Android/font/wenquanyi/wqy-microhei.data",
                                                   "Android/font/nunito_sans/nunitosans-regular.data",
                                                   "Android/font/larkspur2-regular.data"}));
    // The requests are out but none has finished, so a font asked for now is null and callers must
    // cope with that.
    EXPECT_EQ(language->Print(), nullptr);
    platform.Bundles.Complete();
    routines.Step(0.02f);
    ASSERT_NE(language->Print(), nullptr);
    EXPECT_EQ(*language->Print(), "zh-print");
    EXPECT_EQ(language->Font(FontType::ChineseTraditionalPrint), language->Print()) << "one face for both scripts";
    EXPECT_EQ(*language->Font(FontType::EnglishPrint), "latin-print");
    EXPECT_EQ(*language->HandWriting(), "zh-hand");
    // No rune bundle was added to the fake, so its load fails: the font stays null and the failure
    // is logged, while the other three faces still arrive.
    EXPECT_EQ(language->Rune(), nullptr);
    EXPECT_TRUE(log.ContainsFragment("Fail to load AssetBundle!"));

    Recorder bus;
    EventHandler::Register(&bus, EventID::OnSwitchLanguage);
    language->SwitchLanguage(SystemLanguage::German);
    EXPECT_EQ(platform.Prefs.GetInt("Language", 0), 5);
    EXPECT_EQ(language->FolderPath(), "GermanPlotScripts");
    EXPECT_EQ(bus.Seen, std::vector<EventID>{EventID::OnSwitchLanguage});
    // The switch asks for the new language's faces it has not asked for yet.
    ASSERT_EQ(platform.Bundles.Requests.size(), 5u);
    // Four faces were requested at Init. German adds only its handwriting face, which makes five;
    // its other faces had been asked for already, and even the failed rune bundle is not requested
    // again.
    EXPECT_EQ(platform.Bundles.Requests.back().Path, "Android/font/gochi_hand/gochihand-regular.data");
    GameMaster::RelaunchManagers();
}

// Gives each test freshly initialised bundle and picture managers on a platform with no bundles;
// tests add the bundles they need before asking for them.
class BundleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameMaster::RelaunchManagers();
        platform.Install();
        ABMaster::Instance()->Init();
        CGMaster::Instance()->Init();
    }
    // GoogleTest runs TearDown before it destroys the fixture's members, so the managers are reset
    // while the platform they use is still alive.
    void TearDown() override { GameMaster::RelaunchManagers(); }

    OsselTest::FakePlatform platform;
    ManagerRunner routines;
};

// Two requests for one picture, one by number and one by name, made while the load is pending,
// must cause one bundle load and still answer both callbacks.
TEST_F(BundleTest, PendingLoadIsSharedByName)
{
    platform.Bundles.Add("Android/cg/3.data", "three", "png-3");
    std::vector<std::string> received;
    CGMaster::Instance()->GetCG(3, [&](const CGData& cg) { received.push_back(*cg.Texture); });
    CGMaster::Instance()->GetCG("3", [&](const CGData& cg) { received.push_back(*cg.Texture); });
    EXPECT_EQ(platform.Bundles.Loads["Android/cg/3.data"], 1);
    platform.Bundles.Complete();
    for (int i = 0; i < 3; ++i) {
        routines.Step(0.02f);
    }
    EXPECT_EQ(received, (std::vector<std::string>{"png-3", "png-3"}));
    // Loaded pictures are kept: no further bundle load.
    CGMaster::Instance()->GetCG(3, [&](const CGData& cg) { received.push_back(cg.CGID); });
    // No frame has run since the request, so a kept picture is handed over inside GetCG itself.
    // Callers must expect the callback before the call returns.
    EXPECT_EQ(received.back(), "3");
    EXPECT_EQ(platform.Bundles.Loads["Android/cg/3.data"], 1);
}

// The first failure is remembered by name. A second request logs a different message, starts no
// load and leaves its callback uncalled, so code waiting on such a callback gets no sign of
// failure except the log.
TEST_F(BundleTest, FailedBundleIsNeverRetriedAndNeverCallsBack)
{
    LogCapture log;
    int calls = 0;
    ABMaster::Instance()->LoadAsset("missing", ResourcesEnum::Sprite, [&](auto) { ++calls; });
    platform.Bundles.Complete();
    routines.Step(0.02f);
    EXPECT_TRUE(log.ContainsFragment("Fail to load AssetBundle!"));
    ABMaster::Instance()->LoadAsset("missing", ResourcesEnum::Sprite, [&](auto) { ++calls; });
    EXPECT_TRUE(log.ContainsFragment("Fail to get AssetBundle loaded!It's unloaded."));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(platform.Bundles.Loads["Android/sprite/missing.data"], 1);
    // A resource kind outside the enum has an empty folder name, which leaves the two slashes side
    // by side.
    EXPECT_EQ(ABMaster::Instance()->BundlePath("x", static_cast<ResourcesEnum>(9)), "Android//x.data");
}

// Unlocking works on the stored preference, so a picture can be unlocked before its bundle was
// ever loaded; the flag is picked up when the picture arrives.
TEST_F(BundleTest, UnlockBeforeLoadStoresThePreferenceAndAnnounces)
{
    Recorder bus;
    EventHandler::Register(&bus, EventID::OnUnlockCG);
    CGMaster::Instance()->UnlockCG("5");
    EXPECT_EQ(platform.Prefs.GetInt("CG_5", 0), 1);
    EXPECT_EQ(CGMaster::Instance()->LastCG(), "5");
    EXPECT_EQ(bus.Seen, std::vector<EventID>{EventID::OnUnlockCG});
    platform.Bundles.Add("Android/cg/5.data", "five", "png-5");
    platform.Bundles.AutoComplete = true;
    // Starts empty so that a callback that never came can be told from one that reported a locked
    // picture.
    std::optional<bool> unlocked;
    CGMaster::Instance()->GetCG(5, [&](const CGData& cg) { unlocked = cg.Unlocked; });
    routines.Step(0.02f);
    routines.Step(0.02f);
    EXPECT_EQ(unlocked, std::optional<bool>(true));
    // Picture 6 has no stored unlock, so the same lookup that gave true for picture 5 gives false
    // here. A null texture is accepted.
    CGMaster::Instance()->AddCG(nullptr, "6", "6");
    EXPECT_FALSE(CGMaster::Instance()->Find("6")->Unlocked);
}

TEST_F(BundleTest, ManifestListsTheBundleNames)
{
    // SetUp has already initialised ABMaster without a manifest. The reset makes the next Init
    // read the one added below.
    GameMaster::RelaunchManagers();
    platform.Bundles.Add("Android/Android", "AssetBundleManifest",
                         Platform::MakeManifestAsset({"cg/1", "font/larkspur2-regular"}).bytes,
                         Platform::AssetKind::Manifest);
    platform.Install();
    ABMaster::Instance()->Init();
    EXPECT_EQ(ABMaster::Instance()->DependNames(), (std::vector<std::string>{"cg/1", "font/larkspur2-regular"}));
}

} // namespace
} // namespace Ossel
