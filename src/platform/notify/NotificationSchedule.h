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
// `at_ms` is the fire time in milliseconds since the Unix epoch. Ids are
// unique per notification, so the helper can remember what it has shown.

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

std::string EncodeSchedule(const NotificationSchedule& schedule);
Result<NotificationSchedule> DecodeSchedule(const std::string& text);

}  // namespace Platform
