/*
 * Turns the story's predicted lines into local notifications for the time the player is away.
 * Schedule walks the lines once, converts each send time from game time to wall time, and lets one
 * running message count decide which lines are announced with their own text, which with a total
 * and which not at all. Decisions are handled apart from that count. The text functions are plain
 * lookups by language whose default case is English.
 */
#include "runtime/notify/ClosedAppNotifications.h"

#include "platform/log/Log.h"
#include "platform/notify/NotificationSchedule.h"
#include "runtime/time/LocalTime.h"
#include "story/storyboard/Trigger.h"
#include "story/utility/AsciiText.h"

#include <stdexcept>

namespace Ossel {

namespace {
// A line that the chat shows as a message: one with text or a picture. Music,
// flag, check and special-event lines carry neither, and a notice goes to
// the in-app banners instead of the chat.
bool ReachesTheChat(const Larkspur::Storyboard::Line& line)
{
    if (line.Type == Larkspur::MessageType::Notification) {
        return false;
    }
    // A picture line counts even when its text is blank; Schedule then puts PhotoText in place of
    // the text.
    const bool picture = line.Trigger && line.Trigger->As<Larkspur::Storyboard::CGTrigger>() != nullptr;
    return picture || !Corvel::Utility::AsciiText::IsBlank(line.Text);
}
// Who a message notification says it is from: the companion who writes it,
// else the game (a line on the player's side, a rune line).
std::string TitleOf(const Larkspur::Storyboard::Line& line)
{
    // All three conditions must hold for the speaker's name to be used; a received line with a
    // blank speaker still goes out under GameTitle, so no title is left blank.
    const bool companion = line.Type == Larkspur::MessageType::Received && !line.Rune &&
                           !Corvel::Utility::AsciiText::IsBlank(line.Speaker);
    return companion ? line.Speaker : ClosedAppNotifications::GameTitle;
}
} // namespace

std::vector<Platform::NotificationChannel> ClosedAppNotifications::Channels()
{
    using Platform::NotificationImportance;
    // The ids must stay the constants Schedule sends on, since each notification names its channel
    // by id.
    return {
        {LowChannel, "Messages", NotificationImportance::Default, false, "Message notifications"},
        {HighChannel, "Responses", NotificationImportance::High, false, "Reponse notifications"},
    };
}

std::string ClosedAppNotifications::CountText(SystemLanguage language, int count)
{
    const std::string n = std::to_string(count);
    switch (language) {
    case SystemLanguage::French:
        return "Vous avez " + n + " messages non lus.";
    case SystemLanguage::German:
        return "Du hast " + n + " ungelesene Nachrichten.";
    case SystemLanguage::Japanese:
        return n + " 件の未読メッセージがあります。";
    case SystemLanguage::ChineseSimplified:
        return "你有" + n + "条信息未读。";
    case SystemLanguage::ChineseTraditional:
        return "你有" + n + "條訊息未讀。";
    default:
        return "You have " + n + " unread messages.";
    }
}

std::string ClosedAppNotifications::DecisionText(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return "La destinée de Ossel est entre tes mains.";
    case SystemLanguage::German:
        return "Ossels Schicksal liegt in deiner Hand.";
    case SystemLanguage::Japanese:
        return "Osselの運命はあなたの手の中にあります";
    case SystemLanguage::ChineseSimplified:
        return "Ossel 的命运正在等待你的抉择。";
    case SystemLanguage::ChineseTraditional:
        return "Ossel 的命運正在等待你的抉擇。";
    default:
        return "Ossel's destiny is in your hands.";
    }
}

std::string ClosedAppNotifications::PhotoText(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return "Une photo.";
    case SystemLanguage::German:
        return "Ein Foto.";
    case SystemLanguage::Japanese:
        return "写真が届きました。";
    case SystemLanguage::ChineseSimplified:
        return "一张照片。";
    case SystemLanguage::ChineseTraditional:
        return "一張照片。";
    default:
        return "A photo.";
    }
}

void ClosedAppNotifications::Schedule(Platform::INotificationService& service, const Larkspur::UnsentLines& lines,
                                      Larkspur::DateTime gameTime, Larkspur::DateTime wallNow, SystemLanguage language)
{
    auto make = [&](std::string title, std::string text, Larkspur::DateTime fireTime) {
        Platform::Notification notification;
        notification.title = std::move(title);
        notification.text = std::move(text);
        notification.smallIcon = "icon_1";
        notification.fireTime = FromLocalDateTime(fireTime);
        // Colour parts are scaled from 0-255 to the 0-1 range; 49 becomes about 0.19.
        notification.accent = {49.0f / 255.0f, 65.0f / 255.0f, 87.0f / 255.0f, 1.0f};
        return notification;
    };
    auto send = [&](Platform::Notification notification, const char* channel) {
        notification.channelId = channel;
        // Only this entry is dropped: the walk goes on, and a message skipped here has already
        // been counted in n.
        if (!Platform::InScheduleRange(notification.fireTime)) {
            // A forged or damaged clock can put a line centuries away; no one waits for it.
            Platform::Log::Warning("notifications: a line is due beyond the schedule's range; not scheduled");
            return;
        }
        if (auto status = service.Schedule(notification); !status) {
            throw std::runtime_error("notification not scheduled: " + status.error());
        }
    };
    // n counts the messages only, so that the counts say how many the
    // player will find waiting.
    int n = 0;
    for (const auto& [sendTime, line] : lines) {
        // Tested before the line is looked at, so after the 63rd message nothing more is sent, not
        // even a decision.
        if (n >= MaxEntries) {
            break;
        }
        // Keeps the distance from now: with game time 10:00, a line due at 10:30 and a wall clock
        // at 18:00, it fires at 18:30.
        const auto fireTime = wallNow + (sendTime - gameTime);
        if (ReachesTheChat(line)) {
            ++n;
            if (n < 3) {
                const bool blank = Corvel::Utility::AsciiText::IsBlank(line.Text);
                send(make(TitleOf(line), blank ? PhotoText(language) : line.Text, fireTime), LowChannel);
            } else if (n % 15 == 0) {
                // Counts 1 and 2 took the branch above, so this one fires at 15, 30, 45 and 60;
                // messages 3 to 14 send nothing of their own.
                send(make(GameTitle, CountText(language, n), fireTime), LowChannel);
            }
        }
        // Stands outside the chat test, so a decision line with no text still alerts, and one with
        // text can send both its message and this alert.
        if (line.Trigger && line.Trigger->As<Larkspur::Storyboard::DecisionTrigger>() != nullptr) {
            send(make(GameTitle, DecisionText(language), fireTime), HighChannel);
        }
    }
}

} // namespace Ossel
