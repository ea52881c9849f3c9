#include "runtime/ManagerHarness.h"
#include "runtime/language/LanguageMaster.h"
#include "runtime/notify/ClosedAppNotifications.h"
#include "story/storyboard/Trigger.h"

#include <gtest/gtest.h>

namespace Ossel {
namespace {

using Larkspur::DateTime;
using Larkspur::TimeSpan;
using Larkspur::Storyboard::Line;

Larkspur::UnsentLines MakeLines(int count, const std::vector<int>& decisionsAt)
{
    Larkspur::Storyboard::TriggerPtr decision;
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

TEST(ClosedAppNotificationsTest, WalkTakesTheFirstTwoEveryFifteenthAndDecisions)
{
    struct Case {
        int Lines;
        std::vector<int> Decisions;
        std::vector<std::string> Low;
        int High;
    };
    const std::vector<Case> cases = {
        {0, {}, {}, 0},
        {5, {1, 2}, {"line 1", "line 2"}, 2},
        {100, {64}, {"line 1", "line 2", "You have 15 unread messages.", "You have 30 unread messages.",
                     "You have 45 unread messages.", "You have 60 unread messages."}, 0},
        {63, {63}, {"line 1", "line 2", "You have 15 unread messages.", "You have 30 unread messages.",
                    "You have 45 unread messages.", "You have 60 unread messages."}, 1},
    };
    const DateTime game = DateTime::GameEpoch();
    const DateTime wall = DateTime::FromCivil(2026, 3, 1, 20, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lines);
        OsselTest::RecordingNotifications service;
        ClosedAppNotifications::Schedule(service, MakeLines(c.Lines, c.Decisions), game, wall,
                                         SystemLanguage::English);
        std::vector<std::string> low;
        int high = 0;
        for (const auto& sent : service.Pending) {
            if (sent.Channel == ClosedAppNotifications::LowChannel) {
                low.push_back(sent.Notification.Text);
            } else {
                EXPECT_EQ(sent.Notification.Text, "Ossel's destiny is in your hands.");
                ++high;
            }
            EXPECT_EQ(sent.Notification.SmallIcon, "icon_1");
        }
        EXPECT_EQ(low, c.Low);
        EXPECT_EQ(high, c.High);
        if (!service.Pending.empty()) {
            // Line 1 is due a minute after the game time: a minute after the wall clock.
            EXPECT_EQ(service.Pending.front().Notification.FireTime, wall + TimeSpan::FromMinutes(1));
        }
    }
}

TEST(ClosedAppNotificationsTest, TextsPerLanguage)
{
    EXPECT_EQ(ClosedAppNotifications::CountText(SystemLanguage::German, 30), "Du hast 30 ungelesene Nachrichten.");
    EXPECT_EQ(ClosedAppNotifications::CountText(SystemLanguage::Japanese, 15), "15 件の未読メッセージがあります。");
    EXPECT_EQ(ClosedAppNotifications::CountText(SystemLanguage::ChineseTraditional, 45), "你有45條訊息未讀。");
    EXPECT_EQ(ClosedAppNotifications::CountText(SystemLanguage::Other, 60), "You have 60 unread messages.");
    EXPECT_EQ(ClosedAppNotifications::DecisionText(SystemLanguage::French), "La destinée de Ossel est entre tes mains.");
    const auto channels = ClosedAppNotifications::Channels();
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[1].Id, "ossel_high");
    EXPECT_EQ(channels[1].Description, "Reponse notifications");
    EXPECT_EQ(channels[1].Importance, NotificationImportance::High);
}

TEST(ClosedAppNotificationsTest, ScheduledOnFocusLossAndCancelledOnReturn)
{
    OsselTest::ManagerHarness h;
    h.Launch();
    h.Frames(10);
    const auto cancelsAtStart = h.Platform.Notifications.Cancels;
    EXPECT_GE(cancelsAtStart, 1);
    h.Game->OnApplicationFocus(false);
    auto& pending = h.Platform.Notifications.Pending;
    // Four lines are predicted up to the decision, then its default chapter.
    ASSERT_GE(pending.size(), 3u);
    EXPECT_EQ(pending[0].Channel, "ossel_low");
    EXPECT_EQ(pending[0].Notification.Text, "Hello");
    EXPECT_EQ(pending[0].Notification.FireTime, h.Start() + TimeSpan::FromSeconds(60));
    EXPECT_EQ(pending[1].Notification.Text, "Still there?");
    const bool decisionAlert = std::any_of(pending.begin(), pending.end(), [](const auto& n) {
        return n.Channel == "ossel_high" && n.Notification.Text == "Ossel's destiny is in your hands.";
    });
    EXPECT_TRUE(decisionAlert);
    EXPECT_TRUE(h.Platform.Prefs.HasKey("QuitTime"));
    EXPECT_GT(h.Platform.Prefs.Saves, 0);

    h.Platform.Clock.Advance(TimeSpan::FromMinutes(10));
    h.Game->OnApplicationFocus(true);
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(h.Platform.Notifications.Cancels, cancelsAtStart + 1);
    // The ten minutes away were ticked in at once.
    EXPECT_TRUE(h.Driver().NewMessage());
}

TEST(ClosedAppNotificationsTest, NothingIsScheduledWhileTheClockIsStopped)
{
    OsselTest::ManagerHarness h;
    h.Launch(false);
    h.Game->OnApplicationFocus(false);
    EXPECT_TRUE(h.Platform.Notifications.Pending.empty());
}

TEST(ClosedAppNotificationsTest, FrenchPlayerGetsFrenchAlerts)
{
    OsselTest::ManagerHarness h;
    h.Platform.SystemLanguage = SystemLanguage::French;
    h.Platform.Install();
    h.Launch();
    h.Game->OnApplicationFocus(false);
    const auto& pending = h.Platform.Notifications.Pending;
    ASSERT_FALSE(pending.empty());
    EXPECT_EQ(pending[0].Notification.Text, "Bonjour");
    const bool french = std::any_of(pending.begin(), pending.end(), [](const auto& n) {
        return n.Notification.Text == "La destinée de Ossel est entre tes mains.";
    });
    EXPECT_TRUE(french);
}

} // namespace
} // namespace Ossel

namespace Ossel {
namespace {

// A notification service that refuses from its third notification on.
struct RefusingNotifications : OsselTest::RecordingNotifications {
    void Send(const LocalNotification& notification, const std::string& channelId) override
    {
        if (Pending.size() >= 2) {
            throw std::runtime_error("notification refused");
        }
        RecordingNotifications::Send(notification, channelId);
    }
};

TEST(ClosedAppNotificationsTest, RefusedNotificationEndsTheWalkWithoutStoppingTheGame)
{
    OsselTest::ManagerHarness h;
    h.Launch();
    RefusingNotifications refusing;
    auto services = PlatformServices::Get();
    services.Notifications = &refusing;
    PlatformServices::Set(services);
    EXPECT_THROW(GameMaster::AndroidNotificationMessage(h.Platform.Clock.Now()), std::runtime_error);
    refusing.Pending.clear();
    EXPECT_NO_THROW(h.Game->OnApplicationFocus(false));
    EXPECT_EQ(refusing.Pending.size(), 2u);
    EXPECT_TRUE(h.Platform.Storage.Exists("/data.bin"));
    services.Notifications = &h.Platform.Notifications;
    PlatformServices::Set(services);
}

} // namespace
} // namespace Ossel
