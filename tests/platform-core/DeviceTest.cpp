#include <gtest/gtest.h>

#include <string>

#include "common/TempDir.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/UrlOpener.h"
#include "platform/services/LocalGameServices.h"
#include "platform/storage/PrivateStorage.h"

using namespace Platform;

TEST(DeviceTest, OnlyWebAndStoreAddressesAreOpenable)
{
    struct Case {
        std::string url;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.org/ossel", true},
        {"http://example.org", true},
        {"market://details?id=com.example.ossel", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {"-https://example.org", false},
        {"", false},
        {"https://" + std::string(3000, 'a'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.substr(0, 40));
        EXPECT_EQ(IsOpenableUrl(c.url), c.openable);
    }
    EXPECT_EQ(DesktopFormOfUrl("market://details?id=com.example.ossel"),
              "https://play.google.com/store/apps/details?id=com.example.ossel");
    EXPECT_EQ(DesktopFormOfUrl("https://example.org"), "https://example.org");
    RecordingUrlOpener opener;
    EXPECT_FALSE(opener.Open("file:///x").ok());
    EXPECT_TRUE(opener.Open("https://example.org").ok());
    EXPECT_EQ(opener.Opened().size(), 1U);
}

TEST(DeviceTest, SystemLanguageFromLocaleAndName)
{
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    for (const Case c :
         {Case{"fr_FR.UTF-8", SystemLanguage::French}, Case{"de_AT", SystemLanguage::German},
          Case{"ja_JP.UTF-8", SystemLanguage::Japanese}, Case{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
          Case{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, Case{"zh", SystemLanguage::Chinese},
          Case{"C.UTF-8", SystemLanguage::English}, Case{"en_GB", SystemLanguage::English},
          Case{"pt_BR", SystemLanguage::Other}}) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(LanguageFromLocale(c.locale), c.language);
    }
    EXPECT_EQ(LanguageFromName("ChineseSimplified"), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(LanguageFromName("Klingon"), SystemLanguage::Unknown);
}

TEST(DeviceTest, LocalGameServicesNeverSignInButKeepProgress)
{
    TempDir dir;
    PrivateStorage storage(dir.Path());
    {
        LocalGameServices services(storage);
        services.Initialise();
        bool signedIn = true;
        services.Authenticate([&](bool ok) { signedIn = ok; });
        EXPECT_FALSE(signedIn);
        EXPECT_FALSE(services.IsAuthenticated());
        bool reported = false;
        services.ReportProgress("achievement_foodie", 100.0, [&](bool ok) { reported = ok; });
        EXPECT_TRUE(reported);
        services.ReportProgress("achievement_marching_onwards", 50.0, {});
        services.ReportProgress("achievement_marching_onwards", 20.0, {});
    }
    LocalGameServices again(storage);
    std::vector<AchievementProgress> list;
    again.LoadAchievements([&](const std::vector<AchievementProgress>& l) { list = l; });
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0].id, "achievement_foodie");
    EXPECT_TRUE(list[0].completed);
    EXPECT_EQ(list[1].percent, 50.0);
    EXPECT_FALSE(list[1].completed);
}
