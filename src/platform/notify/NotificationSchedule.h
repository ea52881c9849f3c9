#pragma once

// The schedule file shared by the desktop notification service (writer) and
// the notifier helper process (reader): a JSON document in private storage.
//
//   {"version": 1,
//    "channels": [{"id": "ossel_low", "name": "Messages", "importance": "low", ...}],
//    "notifications": [{"id": "9f3c...", "channel": "ossel_low", "text": "...",
//                       "icon": "icon_1", "at_ms": 1767258000000,
//                       "color": [0.19, 0.25, 0.34, 1.0]}]}
//
// `at_ms` is the fire time in milliseconds since the Unix epoch, from 0 to
// kLastScheduleMs (what a wall time can hold). Ids are unique per
// notification, so the helper can remember what it has shown.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/notify/NotificationService.h"

namespace Platform {

struct ScheduledNotification {
    std::string id;
    Notification notification;
};

struct NotificationSchedule {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> notifications;

    // The channel with this id, or null.
    const NotificationChannel* FindChannel(const std::string& id) const;
};

// The last fire time a schedule holds: the wall clock's last millisecond.
inline constexpr std::int64_t kLastScheduleMs =
    std::chrono::duration_cast<std::chrono::milliseconds>(WallTime::max().time_since_epoch()).count();
// True when `time` can be stored in a schedule: from the epoch to before the wall
// clock's last instant (where later times saturate).
bool InScheduleRange(WallTime time);

std::string EncodeSchedule(const NotificationSchedule& schedule);
Result<NotificationSchedule> DecodeSchedule(const std::string& text);

} // namespace Platform
