/*
 * Plays the fixture story through the whole set of managers and checks messages, saves, panels and
 * events. Time moves by Frames, in 20 ms steps, or by Skip, which jumps the wall clock and runs
 * one frame. Due lines arrive unread, and AddUnreadMessage moves them into Messages. From the
 * start, lines fall due at 60 s, 1860 s and 5460 s, the decision at 9060 s and its prompt at 9062
 * s; most expected numbers below come from this. Preferences and storage belong to the harness, so
 * they survive Relaunch.
 */
#include "common/LogCapture.h"
#include "common/TempDir.h"
#include "runtime/ManagerHarness.h"
#include "runtime/bundles/CGMaster.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/language/LanguageMaster.h"
#include "runtime/save/SaveLoadGame.h"
#include "story/state/SaveFormat.h"
#include "story/utility/ChronoTaskExecutor.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Ossel {
namespace {

using Larkspur::DateTime;
using Larkspur::TimeSpan;
using OsselTest::ManagerHarness;

// Records event ids in order, and for choices also the option. A choice made by default adds an
// empty entry, so it can be told from no choice at all.
struct BusRecorder : IEventObserver {
    std::vector<EventID> Seen;
    std::vector<std::optional<std::int32_t>> OptionIds;
    void HandleEvent(const EventData& resp) override
    {
        Seen.push_back(resp.eid);
        if (resp.eid == EventID::OnSelectChoice) {
            // The cast is unchecked and relies on an event with this id being a SelectChoiceEvent.
            OptionIds.push_back(static_cast<const SelectChoiceEvent&>(resp).OptionID);
        }
    }
    int Count(EventID id) const { return static_cast<int>(std::count(Seen.begin(), Seen.end(), id)); }
};

// Reduces messages to their texts, so a whole conversation can be compared with one list in a
// single check.
std::vector<std::string> Texts(const std::vector<Larkspur::Message>& messages)
{
    std::vector<std::string> texts;
    for (const auto& m : messages) {
        texts.push_back(m.Text);
    }
    return texts;
}

TEST(ManagersTest, FirstStartCreatesChapterOneAndUnlockList)
{
    ManagerHarness h;
    h.Launch();
    auto* state = h.Driver().State();
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->Progression().size(), 1u);
    EXPECT_EQ(state->Progression()[0]->ChapterId, "1");
    EXPECT_EQ(state->Progression()[0]->InitTime, h.Start());
    EXPECT_EQ(h.Driver().UnlockChapters, std::vector<std::string>{"1"});
    EXPECT_TRUE(TimeMaster::Instance()->IsFirstTime);
    // On a first run Launch starts the managers directly and runs no frame, so the game time is
    // still exactly the start.
    EXPECT_EQ(TimeMaster::Instance()->GameTime(), h.Start());
    EXPECT_EQ(h.Platform.Prefs.GetString("FirstTime", ""), "2026-01-01T09:00:00");
    EXPECT_TRUE(h.Panels.WasShown("NotificationConfirmation"));
    EXPECT_FALSE(h.Panels.WasShown("SplashScreenPanel"));
    EXPECT_EQ(h.Platform.Notifications.Channels().size(), 2u);
    EXPECT_EQ(LanguageMaster::Instance()->Language, SystemLanguage::English);
    EXPECT_EQ(h.Driver().LoadedFolder(), "EnglishPlotScripts");
}

TEST(ManagersTest, SkipModeSetsTheWaitingFlagUnlessInTheEndChapter)
{
    // The state waits in real time unless skip mode is on outside the end chapter: of the four
    // combinations, only skip 1 with end chapter 0 clears the flag.
    struct Case {
        int Skip;
        int EndChapter;
        bool Wait;
    };
    for (const auto& c : {Case{0, 0, true}, Case{1, 0, false}, Case{1, 1, true}, Case{0, 1, true}}) {
        // Packs both settings into one number for the failure message: 10 means skip on and not in
        // the end chapter.
        SCOPED_TRACE(c.Skip * 10 + c.EndChapter);
        ManagerHarness h;
        h.Platform.Prefs.SetInt("skip", c.Skip);
        h.Platform.Prefs.SetInt("endchapter", c.EndChapter);
        h.Launch();
        EXPECT_EQ(h.Driver().State()->WaitTime(), c.Wait);
    }
}

TEST(ManagersTest, SecondInitLoadsNothingAgain)
{
    ManagerHarness h;
    h.Launch();
    auto* state = h.Driver().State();
    // Init and InitScrollScene may both be reached again after the start. The state must stay the
    // same object and the two notification channels must not be created twice.
    h.Driver().Init();
    GameMaster::InitScrollScene();
    EXPECT_EQ(h.Driver().State(), state);
    EXPECT_EQ(h.Platform.Notifications.Channels().size(), 2u);
}

TEST(ManagersTest, ClosedForTwoHoursDeliversDueMessagesStampedWithDueTimes)
{
    ManagerHarness h;
    h.Launch();
    // Fifty frames of 20 ms put one second of play before the quit.
    h.Frames(50);
    h.Relaunch(TimeSpan::FromHours(2));
    EXPECT_FALSE(TimeMaster::Instance()->IsFirstTime);
    EXPECT_TRUE(h.Panels.WasShown("SplashScreenPanel"));
    h.Frames(1);

    // Without this call the delivered lines would still be waiting unread and Messages would be
    // empty.
    h.Driver().AddUnreadMessage();
    const auto& messages = h.Driver().Messages;
    // A picture line with text is two messages, both carrying the picture.
    ASSERT_EQ(Texts(messages), (std::vector<std::string>{"Hello", "Still there?", "An hour later", "An hour later"}));
    // The stamps are 60 s, 1860 s and 5460 s after the start, although all the lines were
    // delivered together after the return.
    EXPECT_EQ(messages[0].Time, h.Start() + TimeSpan::FromSeconds(60));
    EXPECT_EQ(messages[1].Time, h.Start() + TimeSpan::FromSeconds(60 + 1800));
    EXPECT_EQ(messages[2].Time, h.Start() + TimeSpan::FromSeconds(60 + 1800 + 3600));
    EXPECT_EQ(messages[3].Time, messages[2].Time);
    EXPECT_EQ(messages[2].CGId, std::optional<std::string>("3"));
    EXPECT_EQ(messages[3].CGId, std::optional<std::string>("3"));
    // Delivering the picture line also unlocks its picture in the preferences.
    EXPECT_EQ(h.Platform.Prefs.GetInt("CG_3", 0), 1);
    // The clock caught up with the time away: two hours and the first second.
    EXPECT_GE(TimeMaster::Instance()->GameTime(), h.Start() + TimeSpan::FromHours(2));
    // The wall clock moved two hours, one second and two frames of 20 ms, so the expected time is
    // about 1.04 s past the two hours.
    EXPECT_LT(TimeMaster::Instance()->GameTime(), h.Start() + TimeSpan::FromHours(2) + TimeSpan::FromSeconds(3));
}

TEST(ManagersTest, StoppedClockFiresNothingAndFocusReturnAddsNothing)
{
    ManagerHarness h;
    h.Launch();
    h.Frames(1);
    // A screen that freezes the story (a cutscene) stops the clock.
    TimeMaster::Instance()->Timing = false;
    const TimeSpan stopped = TimeMaster::Instance()->Timer;
    h.Game->OnApplicationFocus(false);
    OsselTest::Advance(h.Platform.Clock, TimeSpan::FromHours(3));
    // Three hours pass between losing and regaining focus. The first line was due at 60 s, so
    // adding the time away would deliver it; with the clock stopped, neither the return nor the
    // frames after it may move the timer.
    h.Game->OnApplicationFocus(true);
    h.Frames(10);
    EXPECT_EQ(TimeMaster::Instance()->Timer, stopped);
    EXPECT_FALSE(h.Driver().NewMessage());
}

TEST(ManagersTest, LanguageSwitchRebuildsTheSameHistoryInTheNewLanguage)
{
    ManagerHarness h;
    h.Launch();
    h.Skip(TimeSpan::FromHours(2));
    h.Driver().AddUnreadMessage();
    // A copy, because the switch empties Messages and the comparison below needs the old times and
    // types.
    const auto before = h.Driver().Messages;
    ASSERT_EQ(before.size(), 4u);

    BusRecorder bus;
    EventHandler::Register(&bus, EventID::OnReloadUI);
    LanguageMaster::Instance()->SwitchLanguage(SystemLanguage::French);
    EXPECT_TRUE(h.Driver().Messages.empty());
    EXPECT_EQ(bus.Count(EventID::OnReloadUI), 1);
    EXPECT_EQ(h.Platform.Prefs.GetInt("Language", 0), 4);
    EXPECT_EQ(h.Driver().LoadedFolder(), "FrenchPlotScripts");

    // The rebuilt history is delivered as unread lines, so it takes a frame and another
    // AddUnreadMessage before it shows.
    h.Frames(1);
    h.Driver().AddUnreadMessage();
    const auto& after = h.Driver().Messages;
    ASSERT_EQ(Texts(after),
              (std::vector<std::string>{"Bonjour", "Toujours là ?", "Une heure plus tard", "Une heure plus tard"}));
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Only the texts may change with the language. Each line keeps its place, its due time and
        // its type.
        EXPECT_EQ(after[i].Time, before[i].Time);
        EXPECT_EQ(after[i].Type, before[i].Type);
    }
}

TEST(ManagersTest, LanguageThatCannotBeLoadedOrReplayedKeepsTheStoryAndTheLanguage)
{
    // A copy of the package in which three languages cannot take the story.
    TempDir package;
    std::filesystem::copy(std::string(OSSEL_FIXTURE_DIR) + "/runtime/package", package.Path(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(package.Path() / "JapanesePlotScripts/FlagTree/FlagTree.csv");
    package.Write("GermanPlotScripts/DecisionTree/TestTree.csv", "9,2,3,3,30,Links,Rechts,2\n");
    struct Case {
        SystemLanguage Language;
        std::string Logged;
    };
    for (const auto& c : {Case{SystemLanguage::Japanese, "cannot switch to JapanesePlotScripts: FlagTree"},
                          Case{SystemLanguage::German, "cannot switch to GermanPlotScripts"},
                          Case{SystemLanguage::ChineseSimplified, "ChineseSimplifiedPlotScripts/ doesn't exist"}}) {
        SCOPED_TRACE(c.Logged);
        // Created before the harness so that it covers the launch, the switch and the relaunch.
        LogCapture log;
        ManagerHarness h;
        // The installed services hold the address of h.Package, so assigning a new source to it
        // takes effect without installing again. It must happen before Launch loads the story.
        h.Package = Larkspur::Storyboard::DirectoryPlotScriptSource(package.Path().string());
        h.Launch();
        h.Skip(TimeSpan::FromHours(1));
        BusRecorder bus;
        EventHandler::Register(&bus, EventID::OnSwitchLanguage);
        LanguageMaster::Instance()->SwitchLanguage(c.Language);
        EXPECT_TRUE(log.ContainsFragment(c.Logged));
        EXPECT_EQ(h.Driver().LoadedFolder(), "EnglishPlotScripts");
        // The language goes back with the story, preference included, and
        // the screens hear of it.
        EXPECT_EQ(LanguageMaster::Instance()->Language, SystemLanguage::English);
        EXPECT_EQ(h.Platform.Prefs.GetInt("Language", 0), 1);
        // The first event announces the attempted language, the second the return to English.
        EXPECT_EQ(bus.Count(EventID::OnSwitchLanguage), 2);
        h.Frames(1);
        h.Driver().AddUnreadMessage();
        EXPECT_EQ(Texts(h.Driver().Messages), (std::vector<std::string>{"Hello", "Still there?"}));
        // The story still runs on: the next line arrives on time.
        h.Skip(TimeSpan::FromHours(1));
        h.Driver().AddUnreadMessage();
        // Two hours have now passed in all, so the picture line due at 5460 s has arrived and
        // counts as two messages.
        EXPECT_EQ(h.Driver().Messages.size(), 4u);

        // The next launch loads the story that played, with its save.
        h.Relaunch();
        EXPECT_EQ(h.Driver().LoadedFolder(), "EnglishPlotScripts");
        EXPECT_FALSE(log.ContainsFragment("set aside"));
        h.Frames(1);
        h.Driver().AddUnreadMessage();
        // The relaunch rebuilds the history from the save, so all four lines come back although no
        // time passed while away.
        EXPECT_EQ(Texts(h.Driver().Messages),
                  (std::vector<std::string>{"Hello", "Still there?", "An hour later", "An hour later"}));
    }
}

TEST(ManagersTest, DecisionIsPresentedOneSecondLaterAndDefaultSaves)
{
    ManagerHarness h;
    h.Launch();
    BusRecorder bus;
    EventHandler::Register(&bus, {EventID::OnCreateChoice, EventID::OnShowBottom, EventID::OnSelectChoice});
    // The decision line is due at 2 h 31 min; its prompt 2 s later.
    h.Skip(TimeSpan::FromSeconds(60 + 1800 + 3600 + 3600 + 2));
    EXPECT_EQ(bus.Count(EventID::OnCreateChoice), 0);
    // Skip ran one frame; 48 more make 0.98 s.
    h.Frames(48);
    EXPECT_EQ(bus.Count(EventID::OnCreateChoice), 0);
    // With the frame run by Skip this makes 51 frames, or 1.02 s, just past the one-second delay.
    h.Frames(2);
    EXPECT_EQ(bus.Count(EventID::OnCreateChoice), 1);
    EXPECT_EQ(bus.Count(EventID::OnShowBottom), 1);

    // Emptied so that the files found below can only have been written after this point, by the
    // default choice.
    h.Platform.Storage.Files.clear();
    // The thirty seconds for an answer run out, and the default is taken. It carries no option id
    // and leads to chapter 3, which joins the unlock list.
    h.Skip(TimeSpan::FromSeconds(30));
    ASSERT_EQ(bus.Count(EventID::OnSelectChoice), 1);
    EXPECT_FALSE(bus.OptionIds.back().has_value());
    EXPECT_TRUE(h.Platform.Storage.Exists("/data.bin"));
    EXPECT_TRUE(h.Platform.Storage.Exists("/unlock.bin"));
    EXPECT_EQ(h.Driver().UnlockChapters, (std::vector<std::string>{"1", "3"}));
}

TEST(ManagersTest, PlayerChoiceWithOptionDoesNotSave)
{
    ManagerHarness h;
    h.Launch();
    // Sixty frames are 1.2 s, well before the first story task, so the two events sent below are
    // what decides whether a save is written.
    h.Frames(60);
    // Option 0 is a real choice, not a missing one. Only the empty option, which stands for the
    // default, makes the game save.
    SelectChoiceEvent(nullptr, nullptr, 0).Send();
    EXPECT_FALSE(h.Platform.Storage.Exists("/data.bin"));
    SelectChoiceEvent(nullptr, nullptr, std::nullopt).Send();
    EXPECT_TRUE(h.Platform.Storage.Exists("/data.bin"));
}

TEST(ManagersTest, NoticeIsDroppedBeforeTheInputBarAndBanneredAfter)
{
    for (const bool inputBarReady : {false, true}) {
        SCOPED_TRACE(inputBarReady);
        ManagerHarness h;
        h.Launch();
        BusRecorder bus;
        EventHandler::Register(&bus, EventID::OnShowNotification);
        if (inputBarReady) {
            h.Driver().StartWaitToSendNotification();
            // The wait started above must be over within 26 frames, 0.52 s; from then on notices
            // are shown.
            h.Frames(26);
            ASSERT_TRUE(h.Driver().framePassed);
        }
        // Answer "Left" at the prompt: chapter 2 holds a notice 15 s in.
        h.Skip(TimeSpan::FromSeconds(60 + 1800 + 3600 + 3600 + 2));
        // The answer goes straight to the state, so the test need not wait the extra second until
        // the choice is presented.
        ASSERT_TRUE(h.Driver().State()->TryRespond(TimeMaster::Instance()->GameTime(), 0, 0));
        h.Skip(TimeSpan::FromSeconds(20));
        h.Driver().AddUnreadMessage();
        EXPECT_EQ(bus.Count(EventID::OnShowNotification), inputBarReady ? 1 : 0);
        // A shown notice is kept in its own list and stays out of Messages. One that came too
        // early is in neither, while the story line after it arrives in both cases.
        EXPECT_EQ(h.Driver().ShadowDevilMessages.size(), inputBarReady ? 1u : 0u);
        for (const auto& m : h.Driver().Messages) {
            EXPECT_NE(m.Type, Larkspur::MessageType::Notification);
        }
        EXPECT_EQ(h.Driver().Messages.back().Text, "The end");
    }
}

TEST(ManagersTest, LanguageSwitchListsShownNoticesAgainWithoutBanneringThem)
{
    ManagerHarness h;
    h.Launch();
    BusRecorder bus;
    EventHandler::Register(&bus, EventID::OnShowNotification);
    h.Driver().StartWaitToSendNotification();
    h.Frames(26);
    // Answer "Left" at the prompt: chapter 2 holds a notice 15 s in.
    h.Skip(TimeSpan::FromSeconds(60 + 1800 + 3600 + 3600 + 2));
    ASSERT_TRUE(h.Driver().State()->TryRespond(TimeMaster::Instance()->GameTime(), 0, 0));
    h.Skip(TimeSpan::FromSeconds(20));
    ASSERT_EQ(bus.Count(EventID::OnShowNotification), 1);

    LanguageMaster::Instance()->SwitchLanguage(SystemLanguage::French);
    h.Frames(1);
    EXPECT_EQ(bus.Count(EventID::OnShowNotification), 1);
    // The replay fills the notice list again in French. One entry, not two, shows that the English
    // one was removed, and the unchanged event count shows that no second banner was raised.
    EXPECT_EQ(Texts(h.Driver().ShadowDevilMessages), std::vector<std::string>{"Un avis"});
}

TEST(ManagersTest, RestartStartsAtChapterOneKeepingUnlockedChapters)
{
    ManagerHarness h;
    h.Launch();
    // Runs past the prompt at 9062 s and its thirty seconds, so the default choice unlocks chapter
    // 3 before the restart.
    h.Skip(TimeSpan::FromSeconds(60 + 1800 + 3600 + 3600 + 2 + 30));
    ASSERT_EQ(h.Driver().UnlockChapters, (std::vector<std::string>{"1", "3"}));
    BusRecorder bus;
    EventHandler::Register(&bus, {EventID::OnReconstructState, EventID::OnJumpProgress});
    // Set to 1 first so that the 0 read below must have been written by RestartGame; a missing key
    // would read as -1.
    h.Platform.Prefs.SetInt("showRestart", 1);
    h.Driver().RestartGame();
    // The order matters here: listeners hear of the new state before they are told to jump to it.
    EXPECT_EQ(bus.Seen, (std::vector<EventID>{EventID::OnReconstructState, EventID::OnJumpProgress}));
    ASSERT_EQ(h.Driver().State()->Progression().size(), 1u);
    EXPECT_EQ(h.Driver().State()->Progression()[0]->ChapterId, "1");
    EXPECT_EQ(h.Platform.Prefs.GetInt("showRestart", -1), 0);
    EXPECT_TRUE(h.Panels.WasShown("MainPanel"));
    auto unlocked = Larkspur::DecodeUnlockList(h.Platform.Storage.Files.at("/unlock.bin"));
    EXPECT_EQ(unlocked, (std::vector<std::string>{"1", "3"}));
    // The new state delivers through the driver, and only its own messages
    // wait unread: the old story's unread lines went with it.
    h.Skip(TimeSpan::FromSeconds(61));
    EXPECT_EQ(Texts({h.Driver().UnreadMessages().begin(), h.Driver().UnreadMessages().end()}),
              std::vector<std::string>{"Hello"});
}

TEST(ManagersTest, ChapterJumpLeavesTheOldTimelinesUnreadMessagesBehind)
{
    ManagerHarness h;
    h.Launch();
    h.Skip(TimeSpan::FromHours(2));
    // The four lines are left unread on purpose, since the jump has to discard them.
    ASSERT_EQ(h.Driver().UnreadMessageCount(), 4);
    // The executor is shared by old and new state. Clearing it before the new state is built drops
    // the old story's tasks without touching any that the new one adds.
    Corvel::Utility::ChronoTaskExecutor::Instance().Clear();
    h.Driver().SetState(
        std::make_unique<Larkspur::UserState>(h.Driver().Tables(), "3", TimeMaster::Instance()->GameTime(), true));
    JumpProgressEvent().Send();
    h.Skip(TimeSpan::FromSeconds(10));
    h.Driver().AddUnreadMessage();
    // One line alone shows that none of the four unread ones came along.
    EXPECT_EQ(Texts(h.Driver().Messages), std::vector<std::string>{"You went right"});
}

TEST(ManagersTest, DeleteSaveDataStartsOverWithUnlockListOne)
{
    ManagerHarness h;
    h.Launch();
    h.Skip(TimeSpan::FromSeconds(60 + 1800 + 3600 + 3600 + 2 + 30));
    ASSERT_EQ(h.Driver().UnlockChapters, (std::vector<std::string>{"1", "3"}));
    h.Game->OnApplicationFocus(false);
    ASSERT_TRUE(h.Platform.Prefs.HasKey("FirstTime"));
    h.Driver().DeleteSaveData();
    EXPECT_FALSE(h.Platform.Prefs.HasKey("FirstTime"));
    // The unlock list is not removed but written again with chapter 1 alone.
    EXPECT_EQ(Larkspur::DecodeUnlockList(h.Platform.Storage.Files.at("/unlock.bin")), std::vector<std::string>{"1"});
    // Relaunch first goes through focus loss and quit, so this also checks that leaving after the
    // deletion does not bring the old story back.
    h.Relaunch();
    EXPECT_EQ(h.Driver().UnlockChapters, std::vector<std::string>{"1"});
    ASSERT_EQ(h.Driver().State()->Progression().size(), 1u);
    EXPECT_EQ(h.Driver().State()->Progression()[0]->ChapterId, "1");
}

TEST(ManagersTest, DamagedSaveIsSetAsideAndTheGameStartsNew)
{
    LogCapture log;
    ManagerHarness h;
    // Makes this a later run, as a player with save files would have, so Launch starts the
    // managers through a frame instead of the first-run path.
    h.Platform.Prefs.SetString("FirstTime", "2026-01-01T09:00:00");
    h.Platform.Storage.Files["/data.bin"] = {'O', 'S', 'S', 'D', 1, 0, 9, 9};
    h.Platform.Storage.Files["/unlock.bin"] = {0xff};
    h.Launch();
    EXPECT_FALSE(h.Platform.Storage.Exists("/data.bin"));
    int aside = 0;
    for (const auto& [name, bytes] : h.Platform.Storage.Files) {
        // rfind with position 0 tests whether the name begins with the text, and the true or false
        // result adds 1 or 0. Each of the two bad files should leave one renamed copy.
        aside += name.rfind("/data.bin.damaged-", 0) == 0 || name.rfind("/unlock.bin.damaged-", 0) == 0;
    }
    EXPECT_EQ(aside, 2);
    EXPECT_EQ(h.Driver().State()->Progression().size(), 1u);
    EXPECT_EQ(h.Driver().UnlockChapters, std::vector<std::string>{"1"});
    EXPECT_TRUE(log.ContainsFragment("set aside"));
}

TEST(ManagersTest, MissingLanguageFolderFallsBackToEnglish)
{
    LogCapture log;
    ManagerHarness h;
    h.Platform.Prefs.SetString("FirstTime", "2026-01-01T09:00:00");
    h.Platform.Prefs.SetInt("Language", 3);
    h.Platform.SystemLanguage = SystemLanguage::ChineseSimplified;
    // The harness constructor has already installed services with English as the phone language.
    // Installing again passes on the changed value.
    h.Platform.Install();
    h.Launch();
    EXPECT_TRUE(log.ContainsFragment("ChineseSimplifiedPlotScripts/doesn't exist."));
    EXPECT_EQ(h.Driver().LoadedFolder(), "EnglishPlotScripts");
    EXPECT_EQ(h.Driver().State()->Progression().size(), 1u);
}

TEST(ManagersTest, NoLoadableFolderStopsWithAnErrorNamingTheFolder)
{
    ManagerHarness h;
    Larkspur::Storyboard::DirectoryPlotScriptSource empty(std::string(OSSEL_FIXTURE_DIR) + "/runtime/no-such-package");
    h.Platform.Package = &empty;
    // The package pointer is copied at installation, so pointing at the empty source needs a
    // second Install.
    h.Platform.Install();
    try {
        h.Launch();
        FAIL() << "the start should stop";
    } catch (const StoryLoadError& e) {
        // English is the folder tried here, so with it missing too there is nothing to fall back
        // to, and the error has to name it.
        EXPECT_NE(std::string(e.what()).find("EnglishPlotScripts"), std::string::npos) << e.what();
    }
}

TEST(ManagersTest, FastForwardJumpsToTheNextTask)
{
    ManagerHarness h;
    h.Launch();
    const auto before = TimeMaster::Instance()->GameTime();
    // The next task is the typing of "Hello" at 58 s: the jump is to it
    // and 1 ms; the message itself is the task after it.
    GameMaster::FFTriger();
    EXPECT_EQ(TimeMaster::Instance()->GameTime() - before, TimeSpan::FromSeconds(58) + TimeSpan::FromMilliseconds(1));
    // The first jump reached only the typing, which is a task of its own and delivers no message.
    EXPECT_FALSE(h.Driver().NewMessage());
    GameMaster::FFTriger();
    h.Driver().AddUnreadMessage();
    EXPECT_EQ(Texts(h.Driver().Messages), std::vector<std::string>{"Hello"});
    // The extra millisecond does not add up over jumps: the second one lands at 60.001 s, not
    // 60.002 s, because it is measured from the task's due time.
    EXPECT_EQ(TimeMaster::Instance()->GameTime() - before, TimeSpan::FromSeconds(60) + TimeSpan::FromMilliseconds(1));
}

} // namespace
} // namespace Ossel
