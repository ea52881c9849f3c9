/*
 * Checks what the device code accepts and passes on: web addresses, language codes and achievement
 * progress. IsOpenableUrl is run over a table of addresses, and both openers are then shown to
 * apply the refusals themselves, one by recording what it opened and the other by starting a real
 * program in a temporary directory. The game services test writes through one object and reads
 * through a second one on the same storage.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "common/TempDir.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/UrlOpener.h"
#include "platform/services/LocalGameServices.h"
#include "platform/storage/PrivateStorage.h"

using namespace Platform;

TEST(DeviceTest, OnlyPlainWebAddressesAreOpenable)
{
    struct Case {
        // A std::string, so that one case can hold a zero byte in the middle. Its length of 23 is
        // the 20 characters up to the path plus a, the zero byte and b.
        std::string url;
        bool openable;
    };
    // The rule is narrower than the URL standard: an upper-case scheme and a user part are legal
    // there but refused here. Characters outside ASCII have to be percent-encoded, so caf%C3%A9
    // passes while the raw bytes do not, and a percent sign needs two hex digits after it.
    const Case cases[] = {
        {"https://example.org/ossel", true},
        {"http://example.org", true},
        {"https://www.example-games.org:8443/a/b?x=1&y=two+three#top", true},
        {"https://example.org/caf%C3%A9;v=1,2", true},
        {"HTTPS://example.org", false},
        {"market://details?id=com.example.ossel", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://user@example.org", false},
        {"https://-example.org", false},
        {"https://example..org", false},
        {"https://example.org:", false},
        {"https://example.org:80a", false},
        {"https://[::1]/", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {std::string("https://example.org/a\0b", 23), false},
        {"https://example.org/$(touch x)", false},
        {"https://example.org/'quoted'", false},
        {"https://example.org/`id`", false},
        {"https://example.org/%zz", false},
        {"https://example.org/%4", false},
        {"https://example.org/caf\xC3\xA9", false},
        {"-https://example.org", false},
        {"--help", false},
        {"", false},
        {"https://example.org/" + std::string(3000, 'a'), false},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters so that the address with 3000 letters does not flood the output.
        SCOPED_TRACE(c.url.substr(0, 40));
        EXPECT_EQ(IsOpenableUrl(c.url), c.openable);
    }
    RecordingUrlOpener opener;
    EXPECT_FALSE(opener.Open("file:///x").ok());
    EXPECT_TRUE(opener.Open("https://example.org").ok());
    // The refused address must not be recorded, which leaves one entry.
    EXPECT_EQ(opener.Opened().size(), 1U);
}

// The desktop opener starts the real program: a stand-in for xdg-open that
// writes down the arguments it was given.
TEST(DeviceTest, TheDesktopOpenerHandsTheAddressOverAsOneArgumentWithNoShell)
{
    TempDir dir;
    // The script writes the number of its arguments and then each one on its own line. It writes
    // under a temporary name and renames the file at the end, so once the .args file exists it is
    // complete.
    const auto program = dir.Write("xdg-open", "#!/bin/sh\n"
                                               "printf '%s\\n' \"$#\" \"$@\" > \"$0.args.tmp\"\n"
                                               "mv \"$0.args.tmp\" \"$0.args\"\n");
    // The script is started as a program, so it needs execute permission.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    DesktopUrlOpener opener(program.string());

    // Characters a shell would act on reach the program as plain text.
    const std::string url = "https://example.org/a?x=1&y=2;touch%20pwned#;ls";
    ASSERT_TRUE(opener.Open(url).ok());
    const auto args = dir.Path() / "xdg-open.args";
    // The program may still be running when Open returns, so the test polls for its output for up
    // to 500 * 10 ms = 5 s.
    for (int i = 0; i < 500 && !std::filesystem::exists(args); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The leading 1 shows that the address arrived whole, not split at the ampersand or a
    // semicolon.
    EXPECT_EQ(dir.Read("xdg-open.args"), "1\n" + url + "\n");

    // Refused addresses and a missing program are errors the caller sees.
    EXPECT_FALSE(opener.Open("file:///etc/passwd").ok());
    EXPECT_FALSE(opener.Open("--help").ok());
    DesktopUrlOpener missing((dir.Path() / "no-such-opener").string());
    EXPECT_FALSE(missing.Open("https://example.org").ok());
}

TEST(DeviceTest, SystemLanguageFromLocaleAndName)
{
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The region decides only among the Chinese cases: CN gives simplified, TW traditional, and no
    // region plain Chinese. The C locale counts as English, and Portuguese falls to Other.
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
    // A name that matches nothing gives Unknown, unlike the Portuguese locale above, which gives
    // Other.
    EXPECT_EQ(LanguageFromName("Klingon"), SystemLanguage::Unknown);
}

TEST(DeviceTest, LocalGameServicesNeverSignInButKeepProgress)
{
    TempDir dir;
    PrivateStorage storage(dir.Path());
    {
        // This object is gone before the second one is made, so the progress read below has to
        // come through the storage.
        LocalGameServices services(storage);
        services.Initialise();
        // Starts as true so that a callback that never ran would fail the check; reported below
        // starts as false for the same reason. Both are read straight after the call, so the
        // callbacks must run before it returns.
        bool signedIn = true;
        services.Authenticate([&](bool ok) { signedIn = ok; });
        EXPECT_FALSE(signedIn);
        EXPECT_FALSE(services.IsAuthenticated());
        bool reported = false;
        services.ReportProgress("achievement_foodie", 100.0, [&](bool ok) { reported = ok; });
        EXPECT_TRUE(reported);
        services.ReportProgress("achievement_marching_onwards", 50.0, {});
        // A lower value must not undo earlier progress: the 50 reported before stays. An empty
        // callback is accepted as well.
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
