#pragma once

// What the notifier helper hands the desktop's notification daemon for one
// scheduled notification: the summary (the bold first line: who writes, or
// the text itself when nobody does), the body, the icon (a theme icon name or
// an absolute path) and the urgency. Low urgency is for what may be filed
// away unseen; a message from a companion pops up (normal). Nothing of the
// game is critical: a critical notification stays until dismissed.

#include <string>

#include "platform/notify/NotificationSchedule.h"

namespace Platform {

struct DesktopNotificationForm {
    enum class Urgency { Low, Normal };

    std::string summary;
    std::string body;
    std::string icon;
    Urgency urgency = Urgency::Normal;

    // The form of `notification` on its channel in `schedule` (an unknown
    // channel counts as default importance).
    static DesktopNotificationForm Of(const NotificationSchedule& schedule, const Notification& notification);

    // One line for the helper's test sink:
    // "channel<TAB>urgency<TAB>summary<TAB>body<TAB>icon", urgency "low" or "normal".
    std::string SinkLine(const std::string& channelId) const;
};

} // namespace Platform
