/*
 * Exercises scheduled notifications at three levels: the encoded schedule text, an in-memory
 * recording service, and the desktop service with its real helper process. The desktop tests give
 * the service a sink file, where each shown notification becomes one tab-separated line, and poll
 * that file because the helper runs separately on the real clock. In each service a channel has to
 * be registered before a notification for it is accepted. Storage holds the schedule and the
 * helper's pid file, which outlive a single service object.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "common/TempDir.h"
#include "platform/notify/DesktopNotificationService.h"
#include "platform/notify/NotificationSchedule.h"
#include "platform/notify/RecordingNotificationService.h"
#include "platform/storage/PrivateStorage.h"

using namespace Platform;
using namespace std::chrono_literals;

namespace {

// Low importance appears in the sink lines as "low"; the last test shows Default appearing as
// "normal".
const NotificationChannel kLow{"ossel_low", "Messages", NotificationImportance::Low, false, "Message notifications"};

// Fixes channel, icon and accent so that tests differ only in time and text. The channel id must
// match kLow, or Schedule refuses the notification.
Notification At(WallTime when, std::string text)
{
    // Colour parts run from 0 to 1, so a byte value of 65 becomes 65/255, about 0.255.
    return Notification{
        "ossel_low", std::move(text), "icon_1", when, Color{49.0F / 255, 65.0F / 255, 87.0F / 255, 1.0F}, ""};
}

// Polls `condition` for up to `limit`; the helper runs on the real clock.
template <class Condition> bool Eventually(Condition condition, std::chrono::milliseconds limit = 5000ms)
{
    // A steady clock keeps the limit right even if the system time is changed during the wait.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(20ms);
    }
    // One last look after the deadline, so a condition that came true during the final sleep still
    // counts.
    return condition();
}

} // namespace

TEST(NotificationTest, ScheduleFileRoundTrip)
{
    NotificationSchedule schedule;
    schedule.channels.push_back(kLow);
    // The trailing 123 milliseconds show that the encoded time is not rounded to whole seconds.
    const WallTime when = WallTime(std::chrono::milliseconds(1767258000123));
    schedule.notifications.push_back({"id1", At(when, "Ossel's destiny is in your hands.")});
    const auto decoded = DecodeSchedule(EncodeSchedule(schedule));
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    ASSERT_EQ(decoded.value().notifications.size(), 1U);
    const Notification& n = decoded.value().notifications[0].notification;
    EXPECT_EQ(n.text, "Ossel's destiny is in your hands.");
    EXPECT_EQ(n.fireTime, when);
    EXPECT_EQ(n.smallIcon, "icon_1");
    EXPECT_FLOAT_EQ(n.accent.g, 65.0F / 255);
    EXPECT_EQ(decoded.value().channels.at(0).importance, NotificationImportance::Low);
    // An entry of the wrong shape, here with a number as its text, is reported as a failed result.
    EXPECT_FALSE(DecodeSchedule("{\"notifications\": [{\"text\": 1}]}").ok());
}

TEST(NotificationTest, RecordingServiceKeepsWhatIsScheduled)
{
    RecordingNotificationService service;
    // Refused because no channel is registered yet; the same kind of call succeeds after
    // RegisterChannel.
    EXPECT_FALSE(service.Schedule(At(WallTime{}, "before the channel")).ok());
    service.RegisterChannel(kLow);
    EXPECT_TRUE(service.Schedule(At(WallTime{}, "one")).ok());
    // "two" is the third Schedule call, counting the refused first one, so it fails and only "one"
    // stays recorded.
    service.FailFromCall(3);
    EXPECT_FALSE(service.Schedule(At(WallTime{}, "two")).ok());
    ASSERT_EQ(service.Scheduled().size(), 1U);
    service.CancelAll();
    EXPECT_TRUE(service.Scheduled().empty());
    EXPECT_EQ(service.CancelCount(), 1);
}

TEST(NotificationTest, DesktopHelperShowsDueNotificationsAndCancelStopsIt)
{
    TempDir dir;
    PrivateStorage storage(dir.Path() / "storage");
    const auto sink = dir.Path() / "shown.txt";
    DesktopNotificationService service(storage, OSSEL_NOTIFIER_EXE, sink);
    service.RegisterChannel(kLow);
    // This id was not registered with the service, so the call fails and adds nothing to the sink.
    EXPECT_FALSE(service.Schedule(Notification{"ossel_high", "x", "", WallTime{}, {}, ""}).ok());

    const WallTime now = std::chrono::system_clock::now();
    // A time already past is accepted and shown straight away. The second notification, an hour
    // ahead, gives the helper a reason to stay alive.
    ASSERT_TRUE(service.Schedule(At(now - 1s, "You have 15 unread messages.")).ok());
    ASSERT_TRUE(service.Schedule(At(now + 1h, "later")).ok());
    EXPECT_TRUE(service.HelperRunning());
    // The columns are channel id, importance, title, body and icon. This notification has no
    // title, so its text stands in the title column and the body is empty.
    EXPECT_TRUE(Eventually(
        [&] { return dir.Read("shown.txt") == "ossel_low\tlow\tYou have 15 unread messages.\t\ticon_1\n"; }));
    // The later one keeps the helper waiting, also after the service is gone.
    EXPECT_TRUE(service.HelperRunning());

    // Ends the helper and removes both the schedule and its pid file, while the line already shown
    // stays in the sink.
    service.CancelAll();
    EXPECT_FALSE(service.HelperRunning());
    EXPECT_FALSE(storage.Exists(DesktopNotificationService::kScheduleFile));
    EXPECT_FALSE(storage.Exists(DesktopNotificationService::kPidFile));
    EXPECT_EQ(dir.Read("shown.txt"), "ossel_low\tlow\tYou have 15 unread messages.\t\ticon_1\n");
}

TEST(NotificationTest, StalePidFileNamingALiveProcessDoesNotStopTheHelper)
{
    TempDir dir;
    PrivateStorage storage(dir.Path());
    // Left by a helper that was killed; its pid now belongs to another process.
    ASSERT_TRUE(storage.Write(DesktopNotificationService::kPidFile, std::to_string(::getppid()) + "\n").ok());
    const auto sink = dir.Path() / "shown.txt";
    // The pid file names the parent of the test process, which is not a helper. If the service
    // took any live pid for its own helper, it would start none and "due" would not appear.
    DesktopNotificationService service(storage, OSSEL_NOTIFIER_EXE, sink);
    service.RegisterChannel(kLow);
    const WallTime now = std::chrono::system_clock::now();
    ASSERT_TRUE(service.Schedule(At(now, "due")).ok());
    ASSERT_TRUE(service.Schedule(At(now + 1h, "later")).ok());
    EXPECT_TRUE(service.HelperRunning());
    EXPECT_TRUE(Eventually([&] { return dir.Read("shown.txt") == "ossel_low\tlow\tdue\t\ticon_1\n"; }));
    service.CancelAll();
    EXPECT_FALSE(service.HelperRunning());
}

TEST(NotificationTest, DesktopHelperEndsOnItsOwnWhenEverythingWasShown)
{
    TempDir dir;
    PrivateStorage storage(dir.Path());
    const auto sink = dir.Path() / "shown.txt";
    {
        // The scope ends this service before the second one is made, so the two share only the
        // storage and the sink.
        DesktopNotificationService service(storage, OSSEL_NOTIFIER_EXE, sink);
        service.RegisterChannel(kLow);
        const WallTime now = std::chrono::system_clock::now();
        ASSERT_TRUE(service.Schedule(At(now + 200ms, "first")).ok());
        ASSERT_TRUE(service.Schedule(At(now + 300ms, "second")).ok());
        // Nothing cancels here: the helper has to exit by itself once "second" has been shown, and
        // it takes its pid file with it.
        EXPECT_TRUE(Eventually([&] { return !service.HelperRunning(); }));
    }
    EXPECT_EQ(dir.Read("shown.txt"), "ossel_low\tlow\tfirst\t\ticon_1\nossel_low\tlow\tsecond\t\ticon_1\n");
    EXPECT_FALSE(storage.Exists(DesktopNotificationService::kPidFile));

    // A new helper started later does not show them again.
    DesktopNotificationService again(storage, OSSEL_NOTIFIER_EXE, sink);
    again.RegisterChannel(kLow);
    // The sink is appended to, so replaying the two old entries would leave five lines where the
    // test expects three.
    ASSERT_TRUE(again.Schedule(At(std::chrono::system_clock::now(), "third")).ok());
    EXPECT_TRUE(Eventually([&] { return !again.HelperRunning(); }));
    again.CancelAll();
    EXPECT_EQ(dir.Read("shown.txt"),
              "ossel_low\tlow\tfirst\t\ticon_1\nossel_low\tlow\tsecond\t\ticon_1\nossel_low\tlow\tthird\t\ticon_1\n");
}

TEST(NotificationTest, ScheduleTimesAndColoursOutsideTheirRangesAreRefused)
{
    // The last accepted time is kLastScheduleMs itself; one millisecond more must fail.
    const std::string beyond = std::to_string(kLastScheduleMs + 1);
    // Each Notification is a JSON fragment placed behind the id and channel of a single entry.
    // 18446744073709551615 is the largest unsigned 64-bit value, which would turn into -1 if it
    // were forced into a signed one.
    const struct {
        const char* What;
        std::string Notification;
        bool Ok;
    } cases[] = {
        {"the last millisecond", "\"at_ms\": " + std::to_string(kLastScheduleMs), true},
        {"one past it", "\"at_ms\": " + beyond, false},
        {"int64 limit", "\"at_ms\": 9223372036854775807", false},
        {"beyond int64", "\"at_ms\": 18446744073709551615", false},
        {"before the epoch", "\"at_ms\": -1", false},
        {"a fraction", "\"at_ms\": 1.5e300", false},
        {"colour beyond float", "\"at_ms\": 0, \"color\": [1e300, -1e300, 0.5, 1]", true},
        {"colour of text", "\"at_ms\": 0, \"color\": [\"red\", 0, 0, 1]", false},
    };
    for (const auto& c : cases) {
        const std::string text =
            "{\"notifications\": [{\"id\": \"a\", \"channel\": \"ossel_low\", " + c.Notification + "}]}";
        const auto decoded = DecodeSchedule(text);
        EXPECT_EQ(decoded.ok(), c.Ok) << c.What << ": " << decoded.error();
        // Only the accepted colour case gets in here. 1e300 does not fit a float and is limited to
        // 1, -1e300 is limited to 0, and 0.5 passes unchanged.
        if (decoded.ok() && std::string_view(c.What).starts_with("colour")) {
            const Color& accent = decoded.value().notifications.at(0).notification.accent;
            EXPECT_FLOAT_EQ(accent.r, 1.0F);
            EXPECT_FLOAT_EQ(accent.g, 0.0F);
            EXPECT_FLOAT_EQ(accent.b, 0.5F);
        }
    }
    TempDir dir;
    PrivateStorage storage(dir.Path());
    DesktopNotificationService service(storage, OSSEL_NOTIFIER_EXE, dir.Path() / "shown.txt");
    service.RegisterChannel(kLow);
    // The range also holds for the service: a time that cannot be stored is refused, and no helper
    // is started for it.
    EXPECT_FALSE(service.Schedule(At(WallTime::max(), "centuries away")).ok());
    EXPECT_FALSE(service.HelperRunning());
}

TEST(NotificationTest, DesktopHelperShowsTheSenderAsTitleTheTextAsBodyWithTheGamesIcon)
{
    TempDir dir;
    PrivateStorage storage(dir.Path() / "storage");
    const auto sink = dir.Path() / "shown.txt";
    DesktopNotificationService service(storage, OSSEL_NOTIFIER_EXE, sink);
    // The icon path given here takes the place of each notification's own "icon_1" in the last
    // column.
    service.SetDesktopIdentity("/opt/ossel/share/icons/hicolor/256x256/apps/ossel.png", "org.ossel.Ossel");
    // Same id as kLow but with Default importance, which the sink shows as "normal".
    service.RegisterChannel({"ossel_low", "Messages", NotificationImportance::Default, false, "Message notifications"});
    service.RegisterChannel({"quiet", "Quiet", NotificationImportance::Low, false, "Filed away without a pop-up"});
    const WallTime now = std::chrono::system_clock::now();
    Notification fromSillo = At(now - 2s, "hello?");
    // With a title set, the title fills the third column and the text moves to the body. The quiet
    // notification has none, so its text is shown as the title.
    fromSillo.title = "Sillo";
    Notification quiet = At(now - 1s, "You have 15 unread messages.");
    quiet.channelId = "quiet";
    ASSERT_TRUE(service.Schedule(fromSillo).ok());
    ASSERT_TRUE(service.Schedule(quiet).ok());
    const std::string expected =
        "ossel_low\tnormal\tSillo\thello?\t/opt/ossel/share/icons/hicolor/256x256/apps/ossel.png\n"
        "quiet\tlow\tYou have 15 unread messages.\t\t/opt/ossel/share/icons/hicolor/256x256/"
        "apps/ossel.png\n";
    // Compares the whole file, so order and count matter too. Sillo's message is due a second
    // before the quiet one and comes first.
    EXPECT_TRUE(Eventually([&] { return dir.Read("shown.txt") == expected; })) << dir.Read("shown.txt");
    EXPECT_TRUE(Eventually([&] { return !service.HelperRunning(); }));
}
