#include "platform/notify/NotificationSchedule.h"

#include <chrono>

#include <nlohmann/json.hpp>

namespace Platform {

namespace {

std::string ImportanceName(NotificationImportance importance) {
  switch (importance) {
    case NotificationImportance::Low:
      return "low";
    case NotificationImportance::High:
      return "high";
    case NotificationImportance::Default:
      return "default";
  }
  return "default";
}

NotificationImportance ImportanceFrom(const std::string& name) {
  if (name == "low") {
    return NotificationImportance::Low;
  }
  if (name == "high") {
    return NotificationImportance::High;
  }
  return NotificationImportance::Default;
}

}  // namespace

const NotificationChannel* NotificationSchedule::FindChannel(const std::string& id) const {
  for (const NotificationChannel& c : channels) {
    if (c.id == id) {
      return &c;
    }
  }
  return nullptr;
}

std::string EncodeSchedule(const NotificationSchedule& schedule) {
  nlohmann::json channels = nlohmann::json::array();
  for (const NotificationChannel& c : schedule.channels) {
    channels.push_back({{"id", c.id},
                        {"name", c.name},
                        {"importance", ImportanceName(c.importance)},
                        {"vibration", c.vibration},
                        {"description", c.description}});
  }
  nlohmann::json notifications = nlohmann::json::array();
  for (const ScheduledNotification& s : schedule.notifications) {
    const Notification& n = s.notification;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(n.fireTime.time_since_epoch()).count();
    notifications.push_back({{"id", s.id},
                             {"channel", n.channelId},
                             {"text", n.text},
                             {"icon", n.smallIcon},
                             {"at_ms", ms},
                             {"color", {n.accent.r, n.accent.g, n.accent.b, n.accent.a}}});
  }
  const nlohmann::json doc = {{"version", 1}, {"channels", channels}, {"notifications", notifications}};
  return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Result<NotificationSchedule> DecodeSchedule(const std::string& text) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    return Error{"notification schedule is not JSON"};
  }
  NotificationSchedule schedule;
  try {
    for (const auto& c : doc.value("channels", nlohmann::json::array())) {
      schedule.channels.push_back(NotificationChannel{c.at("id").get<std::string>(), c.value("name", ""),
                                                      ImportanceFrom(c.value("importance", "default")),
                                                      c.value("vibration", false), c.value("description", "")});
    }
    for (const auto& n : doc.value("notifications", nlohmann::json::array())) {
      Notification notification;
      notification.channelId = n.at("channel").get<std::string>();
      notification.text = n.value("text", "");
      notification.smallIcon = n.value("icon", "");
      notification.fireTime = WallTime(std::chrono::milliseconds(n.at("at_ms").get<std::int64_t>()));
      const auto& color = n.value("color", nlohmann::json::array({1.0, 1.0, 1.0, 1.0}));
      if (color.is_array() && color.size() == 4) {
        notification.accent = Color{color[0].get<float>(), color[1].get<float>(), color[2].get<float>(), color[3].get<float>()};
      }
      schedule.notifications.push_back(ScheduledNotification{n.at("id").get<std::string>(), std::move(notification)});
    }
  } catch (const nlohmann::json::exception& e) {
    return Error{std::string("damaged notification schedule: ") + e.what()};
  }
  return schedule;
}

}  // namespace Platform
