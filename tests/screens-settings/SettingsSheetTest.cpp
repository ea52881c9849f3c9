/*
 * Drives the settings panel through a fresh SettingsHarness per scenario and checks its texts,
 * stored preferences, sound, position and opened addresses. Preferences and pages are put in place
 * before OpenChat, or before ShowUI when a test needs a step between launch and sheet, because the
 * sheet takes its first state from them. After that, changes arrive by taps, events or direct
 * calls on the sheet. Where a change needs time, the test runs world frames or seconds before it
 * looks at the result.
 */
#include "SettingsHarness.h"

#include "common/LogCapture.h"
#include "common/RecordingGameServices.h"

#include "runtime/core/PlatformServices.h"
#include "runtime/language/LanguageMaster.h"
#include "runtime/sound/SoundMaster.h"
#include "screens/menus/HelpTexts.h"
#include "screens/menus/SettingsUI.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Ossel {
namespace {

using OsselTest::SettingsHarness;

// GetUI returns the panel as a more general type, and the cast opens up IsWaitTimeOn,
// EnterEndChapter and QuitGame. It gives null when the panel is missing or of another type, and
// callers use the result unchecked, so open the sheet first.
SettingsUI* Sheet(SettingsHarness& h)
{
    return dynamic_cast<SettingsUI*>(h.Panels().GetUI(UINameConfig::SettingsPanel));
}

// A build that has every page the sheet links to.
const ExternalPages kPages{"https://example.org/ossel/rate", "https://example.org/maker",
                           "https://example.org/maker/twitter", "https://example.org/maker/facebook"};

// Reads the local position of the panel's root and drops z, because the slide is judged by height
// alone. The panel must already exist, since the result of GetUI is used without a check.
Platform::Vector2 PositionOf(SettingsHarness& h)
{
    const auto p = h.Panels().GetUI(UINameConfig::SettingsPanel)->Object().Transform().LocalPosition();
    return {p.x, p.y};
}

TEST(SettingsSheet, SwitchesStartFromThePreferencesAndFlipPreferenceSoundAndText)
{
    SettingsHarness h;
    // Only the effects key is stored. Music has no stored value, so the ON text and volume 1 below
    // show its default, while effects must follow the stored 0.
    h.Platform.Prefs.SetInt("effects", 0);
    h.OpenChat();
    auto* sound = SoundMaster::Instance();
    EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "MusicButton/Text"), "Music (ON)");
    EXPECT_EQ(sound->MusicVolume(), 1.0f);
    EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "SoundButton/Text"), "Effects (OFF)");
    EXPECT_FALSE(sound->SoundON());

    // Counted after the sheet is open, so saves made during the start do not matter. The two taps
    // that follow must add exactly one save each.
    const int saves = h.Platform.Prefs.Saves;
    h.Tap(UINameConfig::SettingsPanel, "MusicButton");
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(h.Platform.Prefs.GetInt("music", -1), 0);
    EXPECT_EQ(sound->MusicVolume(), 0.0f);
    EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "MusicButton/Text"), "Music (OFF)");
    h.Tap(UINameConfig::SettingsPanel, "SoundButton");
    EXPECT_EQ(h.Platform.Prefs.GetInt("effects", -1), 1);
    EXPECT_TRUE(sound->SoundON());
    EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "SoundButton/Text"), "Effects (ON)");
    EXPECT_EQ(h.Platform.Prefs.Saves, saves + 2);

    h.Tap(UINameConfig::SettingsPanel, "MusicButton");
    EXPECT_EQ(h.Platform.Prefs.GetInt("music", -1), 1);
    EXPECT_EQ(sound->MusicVolume(), 1.0f);
}

TEST(SettingsSheet, SkipButtonAppearsWithTheBonusMenusAndTheLogoMakesRoomForIt)
{
    for (const int bonus : {0, 1}) {
        SettingsHarness h;
        // The pages matter here: with no pages the logo stays at x 0 even when the skip button
        // shows, so the check for a negative x would fail.
        SettingsServices::SetPages(kPages);
        h.Platform.Prefs.SetInt("bonusMenus", bonus);
        h.OpenChat();
        auto* skip = h.Child(UINameConfig::SettingsPanel, "WaitTimeButton");
        auto* logo = h.Child(UINameConfig::SettingsPanel, "Social/Tamber");
        ASSERT_NE(skip, nullptr);
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(skip->ActiveSelf(), bonus == 1);
        if (bonus == 1) {
            EXPECT_LT(logo->Transform().LocalPosition().x, 0.0f);
        } else {
            EXPECT_EQ(logo->Transform().LocalPosition().x, 0.0f);
        }
    }
}

TEST(SettingsSheet, ReachingAnEndingShowsTheSkipButtonOnceTheBonusMenusAreEarned)
{
    SettingsHarness h;
    SettingsServices::SetPages(kPages);
    h.OpenChat();
    auto* skip = h.Child(UINameConfig::SettingsPanel, "WaitTimeButton");
    ASSERT_NE(skip, nullptr);
    EXPECT_FALSE(skip->ActiveSelf());
    // The sheet is already open with the button hidden. The preference is stored before the event
    // goes out, so that whoever handles the event finds the bonus menus earned.
    h.Platform.Prefs.SetInt("bonusMenus", 1);
    ReachEndingEvent("2").Send();
    EXPECT_TRUE(skip->ActiveSelf());
    // The logo gives up the middle of its row, x 0, as soon as the event is handled; no frame runs
    // between the event and this check.
    EXPECT_EQ(h.Child(UINameConfig::SettingsPanel, "Social/Tamber")->Transform().LocalPosition().x, -290.0f);
}

TEST(SettingsSheet, SkipModeTurnsTheStorysWaitsOffAndOnAndIsRemembered)
{
    SettingsHarness h;
    h.Platform.Prefs.SetInt("bonusMenus", 1);
    h.OpenChat();
    // WaitTime is the reverse of skip mode: stored skip 0 means the waits are on, and 1 means they
    // are off.
    EXPECT_TRUE(h.WaitTime());
    EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "WaitTimeButton/Text"), "Skip Mode (OFF)");

    h.Tap(UINameConfig::SettingsPanel, "WaitTimeButton");
    EXPECT_EQ(h.Platform.Prefs.GetInt("skip", -1), 1);
    EXPECT_FALSE(h.WaitTime());
    EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "WaitTimeButton/Text"), "Skip Mode (ON)");

    // A restart builds a new story state: the sheet gives it skip mode again.
    h.Driver().RestartGame();
    EXPECT_FALSE(h.WaitTime());

    // Tapped after the restart, so this also shows that the sheet switches the new story state and
    // not the one it started with.
    h.Tap(UINameConfig::SettingsPanel, "WaitTimeButton");
    EXPECT_EQ(h.Platform.Prefs.GetInt("skip", -1), 0);
    EXPECT_TRUE(h.WaitTime());
    EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "WaitTimeButton/Text"), "Skip Mode (OFF)");
}

TEST(SettingsSheet, StoredSkipModeAppliesWhenTheSheetIsMade)
{
    SettingsHarness h;
    // bonusMenus is left unset, so the stored skip mode takes effect even for a player who has not
    // earned the menus.
    h.Platform.Prefs.SetInt("skip", 1);
    h.OpenChat();
    EXPECT_FALSE(h.WaitTime());
    EXPECT_FALSE(Sheet(h)->IsWaitTimeOn());
    EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "WaitTimeButton/Text"), "Skip Mode (ON)");
}

TEST(SettingsSheet, InTheFinalPartSkipAndLanguageAreDisabledAndWaitsStayOn)
{
    struct Case {
        const char* Key;
        bool DriverFlag;
    };
    // Each case reaches the final part by one condition alone: either stored key, or the driver's
    // flag with no key written. Any one of them must be enough to disable both buttons.
    for (const Case& c : {Case{"endchapter", false}, Case{"showRestart", false}, Case{nullptr, true}}) {
        SettingsHarness h;
        // Skip mode is stored as on, so the waits being on below proves that the final part
        // overrules the preference.
        h.Platform.Prefs.SetInt("skip", 1);
        h.Platform.Prefs.SetInt("bonusMenus", 1);
        if (c.Key != nullptr) {
            h.Platform.Prefs.SetInt(c.Key, 1);
        }
        h.Launch();
        // The flag has to be set after the launch and before ShowUI makes the sheet. That is why
        // this test does not use OpenChat, which leaves no room between the two.
        h.Driver().isEndChapter = c.DriverFlag;
        h.Panels().ShowUI(UINameConfig::SettingsPanel);
        h.WorldFrames(1);
        EXPECT_TRUE(h.WaitTime());
        EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "WaitTimeButton/Text"), "Disabled");
        EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "LanguageButton/Text"), "Disabled");

        h.Tap(UINameConfig::SettingsPanel, "LanguageButton");
        // In normal play the same tap records "+LanguagePanel"; an empty list means that the
        // disabled button asked for nothing.
        EXPECT_TRUE(h.Bottoms.Shown.empty());
        h.Tap(UINameConfig::SettingsPanel, "WaitTimeButton");
        // A frame runs after the tap, so a change that only shows up in the next frame would be
        // caught too.
        h.WorldFrames(1);
        EXPECT_TRUE(h.WaitTime());
        EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "WaitTimeButton/Text"), "Disabled");
    }
}

TEST(SettingsSheet, EnteringAnEndChapterDisablesSkipModeAtOnce)
{
    SettingsHarness h;
    h.Platform.Prefs.SetInt("skip", 1);
    h.OpenChat();
    EXPECT_FALSE(h.WaitTime());
    // Stored before the call, as the final part is recognised by this key. The checks follow
    // EnterEndChapter with no frame between, so the sheet must switch the waits and rewrite the
    // text within the call.
    h.Platform.Prefs.SetInt("endchapter", 1);
    Sheet(h)->EnterEndChapter();
    EXPECT_TRUE(h.WaitTime());
    EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "WaitTimeButton/Text"), "Disabled");
}

TEST(SettingsSheet, LanguageChangeInTheFinalPartKeepsTheDisabledTextInTheNewLanguage)
{
    SettingsHarness h;
    h.Platform.Prefs.SetInt("endchapter", 1);
    h.OpenChat();
    // The language button is disabled in the final part, so the change has to come from the
    // language manager itself. The frame after it gives the sheet time to rewrite its texts.
    LanguageMaster::Instance()->SwitchLanguage(SystemLanguage::German);
    h.WorldFrames(1);
    EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "WaitTimeButton/Text"), "Deaktiviert");
    EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "LanguageButton/Text"), "Deaktiviert");
    EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "MusicButton/Text"), "Musik (EIN)");
    EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "RateButton/Text"), "<size=35>Bewerte dieses Spiel</size>");
}

TEST(SettingsSheet, LanguageButtonOpensTheLanguagePanelWhoseButtonsSwitchTheLanguage)
{
    SettingsHarness h;
    h.OpenChat();
    // The language panel is made before the tap, because the tap only asks for it to slide up, and
    // GetUI below is used without a null check.
    h.Panels().ShowUI(UINameConfig::LanguagePanel);
    h.Tap(UINameConfig::SettingsPanel, "LanguageButton");
    EXPECT_EQ(h.Bottoms.Shown, std::vector<std::string>{"+LanguagePanel"});
    // One and a half seconds outlast the slide. The language panel comes to rest at the same
    // height as the settings sheet.
    h.Seconds(1.5f);
    const auto open = h.Panels().GetUI(UINameConfig::LanguagePanel)->Object().Transform().LocalPosition();
    EXPECT_FLOAT_EQ(open.y, SettingsUI::ShrinkRect.y);

    h.Tap(UINameConfig::LanguagePanel, "Japanese");
    h.WorldFrames(1);
    EXPECT_EQ(LanguageMaster::Instance()->Language, SystemLanguage::Japanese);
    EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "MusicButton/Text"), " 音楽(オン)");
    EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "LanguageButton/Text"), "言語   ");
    EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "RateButton/Text"), "ゲームを評価");
}

TEST(SettingsSheet, TextsInEveryLanguage)
{
    // The texts are compared character by character, so size tags, the leading space of the
    // Japanese music text and the kind of brackets all count. A translation edit has to be
    // repeated here.
    struct Case {
        SystemLanguage Language;
        const char* Music;
        const char* Skip;
        const char* Rate;
    };
    for (const Case& c : {Case{SystemLanguage::English, "Music (ON)", "Skip Mode (OFF)", "Rate this game"},
                          Case{SystemLanguage::French, "<size=35>Musique (ON)</size>",
                               "<size=35>Mode Accéléré (OFF)</size>", "<size=35>Noter ce Jeu</size>"},
                          Case{SystemLanguage::German, "Musik (EIN)", "<size=35>Überspringen (AUS)</size>",
                               "<size=35>Bewerte dieses Spiel</size>"},
                          Case{SystemLanguage::Japanese, " 音楽(オン)", "スキップ（オフ）", "ゲームを評価"},
                          Case{SystemLanguage::ChineseSimplified, "音乐 (开启)", "快进模式 (关闭)", "为游戏评分"},
                          Case{SystemLanguage::ChineseTraditional, "音樂 (開啟)", "快轉模式 (關閉)", "給遊戲評分"}}) {
        SettingsHarness h;
        // The display language as the language manager holds it; the
        // fixture story has no Chinese folders to switch to.
        h.Launch();
        // Set before ShowUI makes the sheet, so the sheet's first texts are already in this
        // language and no switch has to run.
        LanguageMaster::Instance()->Language = c.Language;
        h.Panels().ShowUI(UINameConfig::SettingsPanel);
        EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "MusicButton/Text"), c.Music);
        EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "WaitTimeButton/Text"), c.Skip);
        EXPECT_EQ(h.TextOf(UINameConfig::SettingsPanel, "RateButton/Text"), c.Rate);
    }
}

TEST(SettingsSheet, SlidesUpOnItsBottomEventAndDownAgainSavingThePreferences)
{
    SettingsHarness h;
    h.OpenChat();
    // Despite the names, ExpandRect holds the lowered position and ShrinkRect the raised one: the
    // sheet starts at ExpandRect.y and climbs to ShrinkRect.y.
    EXPECT_FLOAT_EQ(PositionOf(h).y, SettingsUI::ExpandRect.y);
    ShowBottomEvent(true, UINameConfig::SettingsPanel, true).Send();
    // After three frames the sheet must be strictly between the two heights, which shows that it
    // slides and does not jump.
    h.WorldFrames(3);
    EXPECT_GT(PositionOf(h).y, SettingsUI::ExpandRect.y);
    EXPECT_LT(PositionOf(h).y, SettingsUI::ShrinkRect.y);
    h.Seconds(1.5f);
    EXPECT_FLOAT_EQ(PositionOf(h).y, SettingsUI::ShrinkRect.y);

    const int saves = h.Platform.Prefs.Saves;
    ShowBottomEvent(false, UINameConfig::SettingsPanel, false).Send();
    // Checked before time moves on: the save belongs to the event itself, not to the end of the
    // slide down.
    EXPECT_EQ(h.Platform.Prefs.Saves, saves + 1);
    h.Seconds(1.0f);
    EXPECT_FLOAT_EQ(PositionOf(h).y, SettingsUI::ExpandRect.y);
    // Sliding down only moves the sheet. The panel stays open, so the next event can raise it
    // again.
    EXPECT_TRUE(h.Open(UINameConfig::SettingsPanel));
}

TEST(SettingsSheet, ButtonsOpenTheirPanelsAndTheGamesPages)
{
    SettingsHarness h;
    SettingsServices::SetPages(kPages);
    h.OpenChat();
    h.Tap(UINameConfig::SettingsPanel, "SearchButton");
    EXPECT_TRUE(h.Open(UINameConfig::SearchPanel));
    h.Tap(UINameConfig::SettingsPanel, "AchievementsButton");
    EXPECT_TRUE(h.Open(UINameConfig::AchievementPanel));
    h.Tap(UINameConfig::SettingsPanel, "HelpButton");
    EXPECT_TRUE(h.Open(UINameConfig::HelpPanel));
    h.Tap(UINameConfig::SettingsPanel, "RateButton");
    h.Tap(UINameConfig::SettingsPanel, "Social/Tamber/Twitter");
    h.Tap(UINameConfig::SettingsPanel, "Social/Tamber");
    // The addresses appear in the order of the taps. Twitter's button is a child of the logo, and
    // the single entry for it shows that its tap does not also open the maker's page.
    EXPECT_EQ(h.Urls.Opened(), (std::vector<std::string>{kPages.Store, kPages.Twitter, kPages.Maker}));
}

TEST(SettingsSheet, WithoutPagesTheRateButtonAndTheMakersLinksGoAndTheButtonsCloseUp)
{
    using Slot = std::pair<float, float>;
    // Pairs of floats are compared exactly, so a moved button must sit on the very coordinates of
    // the slot it takes over.
    auto slotOf = [](SettingsHarness& h, const char* name) {
        const auto p = h.Child(UINameConfig::SettingsPanel, name)->Transform().LocalPosition();
        return Slot{p.x, p.y};
    };
    // Every button shown: each in its own slot of the template.
    std::map<std::string, Slot> slots;
    {
        // Kept in its own block so that it is gone before the next harness is built. The second
        // half sets no pages and depends on the ones given here not carrying over.
        SettingsHarness full;
        SettingsServices::SetPages(kPages);
        full.Platform.Prefs.SetInt("bonusMenus", 1);
        full.OpenChat();
        for (const char* name :
             {"LanguageButton", "RateButton", "AchievementsButton", "MotionButton", "AchievementsResetButton"}) {
            slots[name] = slotOf(full, name);
        }
    }
    SettingsHarness h;
    h.Platform.Prefs.SetInt("bonusMenus", 1);
    h.OpenChat();
    EXPECT_FALSE(h.Child(UINameConfig::SettingsPanel, "RateButton")->ActiveSelf());
    EXPECT_FALSE(h.Child(UINameConfig::SettingsPanel, "Social")->ActiveSelf());
    EXPECT_TRUE(h.Child(UINameConfig::SettingsPanel, "WaitTimeButton")->ActiveSelf());
    // Each button after the rate button moves up one slot of the grid, and the
    // logo, with the last slot free, keeps the middle of its row.
    EXPECT_EQ(slotOf(h, "LanguageButton"), slots["LanguageButton"]);
    // The slots run language, rate, achievements, motion, reset, skip. Language lies before the
    // gap and stays; the skip button ends in the reset button's slot, which leaves the last slot
    // free.
    EXPECT_EQ(slotOf(h, "AchievementsButton"), slots["RateButton"]);
    EXPECT_EQ(slotOf(h, "MotionButton"), slots["AchievementsButton"]);
    EXPECT_EQ(slotOf(h, "AchievementsResetButton"), slots["MotionButton"]);
    EXPECT_EQ(slotOf(h, "WaitTimeButton"), slots["AchievementsResetButton"]);
    EXPECT_EQ(h.Child(UINameConfig::SettingsPanel, "Social/Tamber")->Transform().LocalPosition().x, 0.0f);

    // The help leaves out its entries on the rate button and the maker's links.
    h.Tap(UINameConfig::SettingsPanel, "HelpButton");
    ASSERT_TRUE(h.Open(UINameConfig::HelpPanel));
    for (const char* entry : {HelpRatePath, HelpLinksHeadingPath, HelpLinksTextPath}) {
        auto* object = h.Child(UINameConfig::HelpPanel, entry);
        // A null object would mean a wrong path, not a hidden entry, so existence is checked apart
        // from visibility.
        ASSERT_NE(object, nullptr) << entry;
        EXPECT_FALSE(object->ActiveSelf()) << entry;
    }
    EXPECT_TRUE(h.Urls.Opened().empty());
}

TEST(SettingsSheet, AnAddressTheOpenerWouldRefuseHidesItsLinkAndIsLogged)
{
    SettingsHarness h;
    // Made before SetPages, because refused addresses are logged during that call and not when the
    // sheet opens.
    LogCapture log;
    // SetPages blanks an address it refuses, so the sheet can treat it like a page that was never
    // given. The store and Twitter addresses are refused here, while the maker's https address is
    // kept.
    SettingsServices::SetPages(
        {"market://details?id=com.example.ossel", "https://example.org/maker", "javascript:alert(1)", ""});
    EXPECT_EQ(SettingsServices::Get().Pages.Store, "");
    EXPECT_EQ(SettingsServices::Get().Pages.Twitter, "");
    EXPECT_TRUE(log.ContainsFragment("market://details?id=com.example.ossel"));
    EXPECT_TRUE(log.ContainsFragment("javascript:alert(1)"));
    h.OpenChat();
    EXPECT_FALSE(h.Child(UINameConfig::SettingsPanel, "RateButton")->ActiveSelf());
    // ActiveInHierarchy also covers the parent: with the maker's page present the whole Social
    // group must stay on, and ActiveSelf on the logo would miss a hidden parent.
    EXPECT_TRUE(h.Child(UINameConfig::SettingsPanel, "Social/Tamber")->ActiveInHierarchy());
    EXPECT_FALSE(h.Child(UINameConfig::SettingsPanel, "Social/Tamber/Twitter")->ActiveSelf());
    EXPECT_FALSE(h.Child(UINameConfig::SettingsPanel, "Social/Tamber/Facebook")->ActiveSelf());
    h.Tap(UINameConfig::SettingsPanel, "Social/Tamber");
    EXPECT_EQ(h.Urls.Opened(), std::vector<std::string>{"https://example.org/maker"});
}

TEST(SettingsSheet, QuitSavesTheStoryAndQuitsTwoFramesLaterOnce)
{
    SettingsHarness h;
    int quits = 0;
    // Replaces the real quit with a counter, so the test process goes on and repeated quits can be
    // counted.
    SettingsServices::Get().Quit = [&quits] { ++quits; };
    h.OpenChat();
    // Without this the file check after QuitGame could pass on a file written during the start.
    ASSERT_FALSE(h.Platform.Storage.Exists("/data.bin"));
    Sheet(h)->QuitGame();
    // The second call comes before any frame has run, while the first quit is still waiting, and
    // must not add another.
    Sheet(h)->QuitGame();
    EXPECT_TRUE(h.Platform.Storage.Exists("/data.bin"));
    EXPECT_TRUE(h.Platform.Storage.Exists("/unlock.bin"));
    h.WorldFrames(1);
    EXPECT_EQ(quits, 0);
    // Three frames have now run in all, enough for a second quit to show up in the count if one
    // had been queued.
    h.WorldFrames(2);
    EXPECT_EQ(quits, 1);
}

TEST(SettingsSheet, SignedInAchievementsShowThePlatformsOwnScreen)
{
    SettingsHarness h;
    OsselTest::RecordingGameServices services;
    services.SignedIn = true;
    h.OpenChat();
    PlatformServices::Get().GameServices = &services;
    h.Tap(UINameConfig::SettingsPanel, "AchievementsButton");
    EXPECT_EQ(services.ScreensShown, 1);
    // The game's own achievement panel is not even made, unlike in the test without a signed-in
    // service, where the same tap opens it.
    EXPECT_EQ(h.Panels().GetUI(UINameConfig::AchievementPanel), nullptr);
    // The service lives on this test's stack and is destroyed before the harness, so the pointer
    // has to be cleared while it is still valid.
    PlatformServices::Get().GameServices = nullptr;
}

} // namespace
} // namespace Ossel
