/*
 * Checks which notifications are scheduled for chat lines that fall due while the player is away.
 * Some tests build a list of unsent lines by hand, register the channels on a recording service,
 * run the scheduler once and compare what it recorded. The others launch a whole game in a harness
 * and drive it through focus, visibility and quit calls, reading the harness's own recording
 * service after each step. The scheduler gets both a game time and a wall-clock time: lines are
 * dated in game time, and the notifications fire at the same distance from the wall clock.
 */
#include "runtime/ManagerHarness.h"
#include "runtime/language/LanguageMaster.h"
#include "runtime/notify/ClosedAppNotifications.h"
#include "runtime/time/LocalTime.h"
#include "story/storyboard/Trigger.h"

#include <gtest/gtest.h>

namespace Ossel {
namespace {

using Larkspur::DateTime;
using Larkspur::TimeSpan;
using Larkspur::Storyboard::Line;

// Numbers lines from 1: line i reads "line i" and falls due i minutes after the epoch. Positions
// in decisionsAt are 1-based too, and those lines keep their text while also carrying the decision
// trigger, so MakeLines(5, {1, 2}) gives five texts and two decisions. A count of 0 gives an empty
// list, and a position beyond count has no effect.
Larkspur::UnsentLines MakeLines(int count, const std::vector<int>& decisionsAt)
{
    Larkspur::Storyboard::TriggerPtr decision;
    // An ASSERT macro would not compile here, since it returns without a value from a function
    // that must return the lines.
    EXPECT_TRUE(Larkspur::Storyboard::Trigger::TryParse("1001", decision));
    Larkspur::UnsentLines lines;
    for (int i = 1; i <= count; ++i) {
        Line line;
        line.Text = "line " + std::to_string(i);
        if (std::find(decisionsAt.begin(), decisionsAt.end(), i) != decisionsAt.end()) {
            line.Trigger = decision;
        }
        lines.emplace_back(DateTime::GameEpoch() + TimeSpan::FromMinutes(i), line);
    }
    return lines;
}

// Music, flag and special-event lines have no text and notices never reach
// the chat: none of them is announced or counted as a waiting message.
// Messages went out low-urgency (filed without a pop-up) and under no name:
// now each pops up under its companion's name, and the counts and decisions
// under the game's.
TEST(ClosedAppNotificationsTest, MessagesPopUpUnderTheirSendersName)
{
    // A null trigger leaves the line without one; a string that fails to parse is reported
    // together with its text.
    auto line = [](const char* speaker, std::string text, const char* trigger = nullptr) {
        Line l;
        l.Speaker = speaker;
        l.Text = std::move(text);
        if (trigger != nullptr) {
            EXPECT_TRUE(Larkspur::Storyboard::Trigger::TryParse(trigger, l.Trigger)) << trigger;
        }
        return l;
    };
    // The speaker set here must not become the title: the expected table wants the rune line under
    // "Ossel", with its text unchanged.
    Line runes = line("rune", "ᚠᚢᚦ");
    runes.Rune = true;
    runes.Type = Larkspur::MessageType::Received;
    // Each inner list is scheduled by itself. The second story has no text at all: trigger 83 must
    // turn into a photo under Brannoc's name, and trigger 1001 into the decision alert under the
    // game's.
    const std::vector<std::vector<Line>> stories = {
        {line("Sillo", "hello?"), line("Brannoc", "Good evening.")},
        {line("Brannoc", "", "83"), line("", "", "1001")},
        {runes, line("Sillo", "did you see that")},
    };
    // Title and text pairs, matched to the stories by index and compared in scheduling order.
    const std::vector<std::vector<std::pair<std::string, std::string>>> expected = {
        {{"Sillo", "hello?"}, {"Brannoc", "Good evening."}},
        {{"Brannoc", "A photo."}, {"Ossel", "Ossel's destiny is in your hands."}},
        {{"Ossel", "ᚠᚢᚦ"}, {"Sillo", "did you see that"}},
    };
    for (std::size_t s = 0; s < stories.size(); ++s) {
        Larkspur::UnsentLines lines;
        for (std::size_t i = 0; i < stories[s].size(); ++i) {
            // Adding one puts the first line a minute after the game time handed to Schedule, not
            // at that very moment, and gives each line its own minute.
            lines.emplace_back(DateTime::GameEpoch() + TimeSpan::FromMinutes(static_cast<std::int64_t>(i + 1)),
                               stories[s][i]);
        }
        // A new service for each story keeps the recorded list free of the previous story's
        // notifications.
        Platform::RecordingNotificationService service;
        for (const auto& channel : ClosedAppNotifications::Channels()) {
            service.RegisterChannel(channel);
        }
        ClosedAppNotifications::Schedule(service, lines, DateTime::GameEpoch(),
                                         DateTime::FromCivil(2026, 3, 1, 20, 0, 0), SystemLanguage::English);
        std::vector<std::pair<std::string, std::string>> sent;
        for (const auto& n : service.Scheduled()) {
            sent.emplace_back(n.title, n.text);
        }
        EXPECT_EQ(sent, expected[s]) << "story " << s;
    }
    const auto channels = ClosedAppNotifications::Channels();
    // The channel with the id "ossel_low" is held to this as well: the importance decides whether
    // a message pops up, not the word in the id.
    for (const auto& channel : channels) {
        EXPECT_NE(channel.importance, Platform::NotificationImportance::Low) << channel.id;
    }
}

// Lays out 32 lines of which fifteen are messages before the closing decision: five opening lines,
// thirteen pairs of a bare trigger and a message, and the decision. Counting the bare triggers or
// the notice would shift the first two announcements and the place of the fifteenth message.
TEST(ClosedAppNotificationsTest, OnlyLinesThatReachTheChatAreAnnouncedAndCounted)
{
    auto line = [](std::string text, const char* trigger,
                   Larkspur::MessageType type = Larkspur::MessageType::Received) {
        Line l;
        l.Text = std::move(text);
        l.Type = type;
        if (trigger != nullptr) {
            EXPECT_TRUE(Larkspur::Storyboard::Trigger::TryParse(trigger, l.Trigger)) << trigger;
        }
        return l;
    };
    // Of the three bare triggers here "83" alone is expected to be announced. The
    // notification-type line has text and is still left out, so its type decides, not its text.
    std::vector<Line> story = {line("", "43A01"), line("", "83"), line("", "30016"),
                               line("the gate opens", nullptr, Larkspur::MessageType::Notification),
                               line("first words", nullptr)};
    // Starts at 3 because the picture and "first words" are messages one and two, so the number in
    // each text is also its place in the count. The bare 705 before each message must leave that
    // count alone.
    for (int i = 3; i <= 15; ++i) {
        story.push_back(line("", "705"));
        story.push_back(line("message " + std::to_string(i), nullptr));
    }
    story.push_back(line("", "1001"));
    Larkspur::UnsentLines lines;
    for (std::size_t i = 0; i < story.size(); ++i) {
        lines.emplace_back(DateTime::GameEpoch() + TimeSpan::FromMinutes(static_cast<std::int64_t>(i + 1)), story[i]);
    }
    Platform::RecordingNotificationService service;
    for (const auto& channel : ClosedAppNotifications::Channels()) {
        service.RegisterChannel(channel);
    }
    ClosedAppNotifications::Schedule(service, lines, DateTime::GameEpoch(), DateTime::FromCivil(2026, 3, 1, 20, 0, 0),
                                     SystemLanguage::English);
    std::vector<std::string> texts;
    for (const auto& sent : service.Scheduled()) {
        texts.push_back(sent.text);
    }
    // The picture is the first message, "first words" the second, "message
    // 15" the fifteenth; the notice is none of them, and the decision line
    // is alerted though it has no text.
    EXPECT_EQ(texts, (std::vector<std::string>{"A photo.", "first words", "You have 15 unread messages.",
                                               "Ossel's destiny is in your hands."}));
}

TEST(ClosedAppNotificationsTest, WalkTakesTheFirstTwoEveryFifteenthAndDecisions)
{
    // Low lists the expected texts on the low channel in order; High is the number of
    // notifications on other channels.
    struct Case {
        int Lines;
        // Positions as MakeLines takes them, counted from 1.
        std::vector<int> Decisions;
        std::vector<std::string> Low;
        int High;
    };
    const std::vector<Case> cases = {
        {0, {}, {}, 0},
        {5, {1, 2}, {"line 1", "line 2"}, 2},
        {100,
         {64},
         {"line 1", "line 2", "You have 15 unread messages.", "You have 30 unread messages.",
          "You have 45 unread messages.", "You have 60 unread messages."},
         0},
        {63,
         {63},
         {"line 1", "line 2", "You have 15 unread messages.", "You have 30 unread messages.",
          "You have 45 unread messages.", "You have 60 unread messages."},
         1},
    };
    const DateTime game = DateTime::GameEpoch();
    const DateTime wall = DateTime::FromCivil(2026, 3, 1, 20, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lines);
        Platform::RecordingNotificationService service;
        for (const auto& channel : ClosedAppNotifications::Channels()) {
            service.RegisterChannel(channel);
        }
        ClosedAppNotifications::Schedule(service, MakeLines(c.Lines, c.Decisions), game, wall, SystemLanguage::English);
        std::vector<std::string> low;
        int high = 0;
        for (const auto& sent : service.Scheduled()) {
            if (sent.channelId == ClosedAppNotifications::LowChannel) {
                low.push_back(sent.text);
            } else {
                // Whatever is not on the low channel has to be a decision alert, so a count or
                // message sent to the wrong channel fails here.
                EXPECT_EQ(sent.text, "Ossel's destiny is in your hands.");
                ++high;
            }
            EXPECT_EQ(sent.smallIcon, "icon_1");
        }
        EXPECT_EQ(low, c.Low);
        EXPECT_EQ(high, c.High);
        // The case with no lines schedules nothing, and front() needs at least one element.
        if (!service.Scheduled().empty()) {
            // Line 1 is due a minute after the game time: a minute after the wall clock.
            EXPECT_EQ(ToLocalDateTime(service.Scheduled().front().fireTime), wall + TimeSpan::FromMinutes(1));
        }
    }
}

// A picture sent on its own line is announced as a photo; music, flag and bare branch
// lines announce nothing and do not count as unread messages.
TEST(ClosedAppNotificationsTest, LinesWithoutTextAreNoMessagesButPicturesAre)
{
    using Larkspur::Storyboard::Trigger;
    // Parsed with ASSERT because the lines below are pointless if one of the triggers is missing.
    Larkspur::Storyboard::TriggerPtr music, picture, flag, decision;
    ASSERT_TRUE(Trigger::TryParse("43A12", music));
    ASSERT_TRUE(Trigger::TryParse("83", picture));
    ASSERT_TRUE(Trigger::TryParse("706", flag));
    ASSERT_TRUE(Trigger::TryParse("1001", decision));
    Larkspur::UnsentLines lines;
    auto add = [&](int minute, std::string text, Larkspur::Storyboard::TriggerPtr trigger) {
        Line line;
        line.Text = std::move(text);
        line.Trigger = std::move(trigger);
        lines.emplace_back(DateTime::GameEpoch() + TimeSpan::FromMinutes(minute), line);
    };
    add(1, "", music);
    // A single space rather than an empty string: blank text has to be treated as no text.
    add(2, " ", flag);
    add(3, "", picture);
    // Minute 4 but the second message: the music and flag lines before it do not use up the two
    // places for messages announced by their own text.
    add(4, "look at this", nullptr);
    add(5, "", decision);
    Platform::RecordingNotificationService service;
    for (const auto& channel : ClosedAppNotifications::Channels()) {
        service.RegisterChannel(channel);
    }
    ClosedAppNotifications::Schedule(service, lines, DateTime::GameEpoch(), DateTime::FromCivil(2026, 3, 1, 20, 0, 0),
                                     SystemLanguage::German);
    std::vector<std::string> sent;
    for (const auto& notification : service.Scheduled()) {
        sent.push_back(notification.text);
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"Ein Foto.", "look at this", "Ossels Schicksal liegt in deiner Hand."}));
}

// The count is set into a sentence for each language, and SystemLanguage::Other gets the English
// one.
TEST(ClosedAppNotificationsTest, TextsPerLanguage)
{
    EXPECT_EQ(ClosedAppNotifications::CountText(SystemLanguage::German, 30), "Du hast 30 ungelesene Nachrichten.");
    EXPECT_EQ(ClosedAppNotifications::CountText(SystemLanguage::Japanese, 15), "15 件の未読メッセージがあります。");
    EXPECT_EQ(ClosedAppNotifications::CountText(SystemLanguage::ChineseTraditional, 45), "你有45條訊息未讀。");
    EXPECT_EQ(ClosedAppNotifications::CountText(SystemLanguage::Other, 60), "You have 60 unread messages.");
    EXPECT_EQ(ClosedAppNotifications::DecisionText(SystemLanguage::French),
              "La destinée de Ossel est entre tes mains.");
    const auto channels = ClosedAppNotifications::Channels();
    // Stops the test before channels[1] is read if the list is shorter.
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[1].id, "ossel_high");
    EXPECT_EQ(channels[1].description, "Reponse notifications");
    EXPECT_EQ(channels[1].importance, Platform::NotificationImportance::High);
}

// Walks one session through focus loss, quit and return. Losing focus records the quit time but
// schedules nothing, quitting schedules, and regaining focus clears the list.
TEST(ClosedAppNotificationsTest, ScheduledOnQuitNotOnFocusLossAndCancelledOnReturn)
{
    OsselTest::ManagerHarness h;
    h.Launch();
    h.Frames(10);
    // Starting up already cancels at least once, so later checks compare against this number
    // instead of zero.
    const auto cancelsAtStart = h.Platform.Notifications.CancelCount();
    EXPECT_GE(cancelsAtStart, 1);
    // A reference to the service's own list, so each later check sees its current contents without
    // fetching it again.
    const auto& pending = h.Platform.Notifications.Scheduled();
    // An unfocused window still shows the chat: nothing pops up for what arrives in it.
    h.Game->OnApplicationFocus(false);
    EXPECT_TRUE(pending.empty());
    EXPECT_TRUE(h.Platform.Prefs.HasKey("QuitTime"));
    h.Game->OnApplicationQuit();
    // Four lines are predicted up to the decision, then its default chapter.
    ASSERT_GE(pending.size(), 3u);
    EXPECT_EQ(pending[0].channelId, "ossel_low");
    EXPECT_EQ(pending[0].text, "Hello");
    EXPECT_EQ(ToLocalDateTime(pending[0].fireTime), h.Start() + TimeSpan::FromSeconds(60));
    EXPECT_EQ(pending[1].text, "Still there?");
    // The alert's place depends on how many lines come before the decision, so the whole list is
    // searched.
    const bool decisionAlert = std::any_of(pending.begin(), pending.end(), [](const auto& n) {
        return n.channelId == "ossel_high" && n.text == "Ossel's destiny is in your hands.";
    });
    EXPECT_TRUE(decisionAlert);
    EXPECT_GT(h.Platform.Prefs.Saves, 0);

    // The clock moves with no frame run in between, as when the process is not running.
    OsselTest::Advance(h.Platform.Clock, TimeSpan::FromMinutes(10));
    h.Game->OnApplicationFocus(true);
    EXPECT_TRUE(pending.empty());
    // Losing focus, quitting and coming back add a single cancel between them.
    EXPECT_EQ(h.Platform.Notifications.CancelCount(), cancelsAtStart + 1);
    // The ten minutes the process was stopped are caught up by the next frame, at once.
    h.Frames(1);
    EXPECT_TRUE(h.Driver().NewMessage());
}

// Unlike plain focus loss, hiding the window does schedule, with no quit needed. The second half
// hides the window again and then quits, to check that the two schedules do not add up.
TEST(ClosedAppNotificationsTest, AMinimisedWindowAnnouncesWhatArrivesUntilItIsShownAgain)
{
    OsselTest::ManagerHarness h;
    h.Launch();
    h.Frames(10);
    const auto& pending = h.Platform.Notifications.Scheduled();
    // Taken after the launch, so that the later comparison covers minimising and showing again and
    // not the cancels of starting up.
    const auto cancels = h.Platform.Notifications.CancelCount();
    // Minimised: focus goes first, then the window.
    h.Game->OnApplicationFocus(false);
    h.Game->OnApplicationVisible(false);
    ASSERT_GE(pending.size(), 2u);
    EXPECT_EQ(pending[0].text, "Hello");
    EXPECT_EQ(ToLocalDateTime(pending[0].fireTime), h.Start() + TimeSpan::FromSeconds(60));
    EXPECT_EQ(pending[1].text, "Still there?");
    // The game runs on while minimised; the notifications stay for the desktop to show.
    OsselTest::Advance(h.Platform.Clock, TimeSpan::FromSeconds(90));
    // By now the first notification's time, 60 seconds after the start, has passed. A frame run
    // while hidden must not clear the list.
    h.Frames(1);
    EXPECT_FALSE(pending.empty());
    // Shown again, the player sees the chat: the notifications are taken back.
    h.Game->OnApplicationVisible(true);
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(h.Platform.Notifications.CancelCount(), cancels + 1);
    h.Game->OnApplicationFocus(true);

    // Quitting while minimised replaces what the minimising announced: nothing twice.
    h.Game->OnApplicationFocus(false);
    h.Game->OnApplicationVisible(false);
    const auto announced = pending.size();
    // With nothing announced, the comparison after quitting would hold even if minimising had
    // scheduled nothing.
    ASSERT_GT(announced, 0u);
    h.Game->OnApplicationQuit();
    // The clock has not moved since the window was hidden, so the same lines are predicted and the
    // number must match.
    EXPECT_EQ(pending.size(), announced);
}

// Focus loss followed by quit is the same sequence that schedules notifications after a plain
// Launch(); after Launch(false) it must leave the list empty.
TEST(ClosedAppNotificationsTest, NothingIsScheduledWhileTheClockIsStopped)
{
    OsselTest::ManagerHarness h;
    h.Launch(false);
    h.Game->OnApplicationFocus(false);
    h.Game->OnApplicationQuit();
    EXPECT_TRUE(h.Platform.Notifications.Scheduled().empty());
}

TEST(ClosedAppNotificationsTest, FrenchPlayerGetsFrenchAlerts)
{
    OsselTest::ManagerHarness h;
    // Set before Install() and Launch(), so the game starts up with French in place. Both the
    // story's own text and the alert have to follow: "Bonjour" stands where an English player gets
    // "Hello".
    h.Platform.SystemLanguage = SystemLanguage::French;
    h.Platform.Install();
    h.Launch();
    h.Game->OnApplicationFocus(false);
    h.Game->OnApplicationQuit();
    const auto& pending = h.Platform.Notifications.Scheduled();
    ASSERT_FALSE(pending.empty());
    EXPECT_EQ(pending[0].text, "Bonjour");
    const bool french = std::any_of(pending.begin(), pending.end(), [](const auto& n) {
        return n.text == "La destinée de Ossel est entre tes mains.";
    });
    EXPECT_TRUE(french);
}

} // namespace
} // namespace Ossel

namespace Ossel {
namespace {

// A notification service that refuses from its third notification on.
std::unique_ptr<Platform::RecordingNotificationService> RefusingNotifications()
{
    // The caller owns the service and has to keep it alive while PlatformServices points at it,
    // because only a raw pointer is stored there.
    auto service = std::make_unique<Platform::RecordingNotificationService>();
    for (const auto& channel : ClosedAppNotifications::Channels()) {
        service->RegisterChannel(channel);
    }
    // Two notifications are accepted; the third makes the service throw.
    service->FailFromCall(3);
    return service;
}

// Checks the refusal at two levels. Called directly, the scheduling lets the exception out;
// reached through the focus and quit handlers, it must be caught, keep the two accepted
// notifications and leave the save file in place.
TEST(ClosedAppNotificationsTest, RefusedNotificationEndsTheWalkWithoutStoppingTheGame)
{
    OsselTest::ManagerHarness h;
    h.Launch();
    auto refusing = RefusingNotifications();
    // A copy of the current set, so the other services stay as the harness installed them when it
    // is put back with one pointer changed.
    auto services = PlatformServices::Get();
    services.Notifications = refusing.get();
    PlatformServices::Set(services);
    EXPECT_THROW(GameMaster::AndroidNotificationMessage(LocalNow(h.Platform.Clock)), std::runtime_error);
    // The first service has already used up its accepted calls. Assigning destroys it while
    // PlatformServices still points to it, so the new pointer has to be set before the game is
    // called again.
    refusing = RefusingNotifications();
    services.Notifications = refusing.get();
    PlatformServices::Set(services);
    EXPECT_NO_THROW(h.Game->OnApplicationFocus(false));
    EXPECT_NO_THROW(h.Game->OnApplicationQuit());
    EXPECT_EQ(refusing->Scheduled().size(), 2u);
    EXPECT_TRUE(h.Platform.Storage.Exists("/data.bin"));
    // The refusing service is destroyed before the harness, being declared later, so the harness's
    // own service goes back in first.
    services.Notifications = &h.Platform.Notifications;
    PlatformServices::Set(services);
}

} // namespace
} // namespace Ossel
