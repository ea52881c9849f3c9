#pragma once

// Local notifications of the system: channels (registered once), scheduled
// notifications shown at a wall-clock time even when the game is closed,
// and cancelling everything the game scheduled. The game talks to this
// interface; the desktop build uses DesktopNotificationService, tests and the
// headless player use RecordingNotificationService.

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Result.h"
#include "platform/core/WallClock.h"

namespace Platform {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    NotificationImportance importance = NotificationImportance::Default;
    bool vibration = false;
    std::string description;
};

struct Notification {
    std::string channelId;
    std::string text;
    std::string smallIcon;
    WallTime fireTime;
    Color accent;
    // The first line, in bold on most desktops: who writes. Empty: the text
    // alone is shown.
    std::string title;
};

class INotificationService {
public:
    virtual ~INotificationService() = default;
    // Registers (or updates) a channel.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules one notification on a registered channel; fails (nothing
    // scheduled) for an unknown channel or when the system refuses it.
    virtual Status Schedule(const Notification& notification) = 0;
    // Cancels every scheduled notification of the game.
    virtual void CancelAll() = 0;
};

} // namespace Platform
