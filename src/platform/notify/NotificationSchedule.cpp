/*
 * Turns a notification schedule into JSON text and back. EncodeSchedule writes what it is given
 * without checking it, while DecodeSchedule passes importance, colours and fire times through the
 * small readers above it and turns the exceptions they throw into an Error. A caller therefore
 * gets either a complete schedule or a reason, not a part of one. The functions keep no state and
 * touch no file, so storing the text and locking are left to the caller.
 */
#include "platform/notify/NotificationSchedule.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Platform {

namespace {

std::string ImportanceName(NotificationImportance importance)
{
    switch (importance) {
    case NotificationImportance::Low:
        return "low";
    case NotificationImportance::High:
        return "high";
    case NotificationImportance::Default:
        return "default";
    }
    // Reached only by a value that is none of the enumerators; the switch has no default label, so
    // a compiler can still warn when a new importance is not handled.
    return "default";
}

// Matches the exact lower-case words of ImportanceName. Any other word falls back to Default
// instead of failing, so an unknown importance does not cost the whole schedule.
NotificationImportance ImportanceFrom(const std::string& name)
{
    if (name == "low") {
        return NotificationImportance::Low;
    }
    if (name == "high") {
        return NotificationImportance::High;
    }
    return NotificationImportance::Default;
}

// A colour component read from outside: a number in 0...1 (anything else is
// taken as full), since converting an out-of-range double to float is undefined.
float Component(const nlohmann::json& value)
{
    // A wrong type is an error and ends the decoding, unlike a number out of range, which is only
    // pulled into it.
    if (!value.is_number()) {
        throw std::invalid_argument("a colour component is not a number");
    }
    const double v = value.get<double>();
    // 1.5 becomes 1 and -0.2 becomes 0. The finite test comes first because clamp would hand a NaN
    // through unchanged.
    return std::isfinite(v) ? static_cast<float>(std::clamp(v, 0.0, 1.0)) : 1.0F;
}

// The fire time in milliseconds since the epoch, refused outside what a wall
// time holds (in nanoseconds, about the years 1678 to 2262): converting a
// larger count would overflow.
WallTime FireTime(const nlohmann::json& value)
{
    // 1500.0 is refused too: the parser keeps a number with a fraction or exponent as floating
    // point.
    if (!value.is_number_integer()) {
        throw std::invalid_argument("at_ms is not a whole number");
    }
    // The parser stores a number without a minus sign as unsigned, so it is compared as unsigned;
    // read as signed, a count above the 64-bit signed range could come out negative. 1767258000000
    // passes, -1 takes the signed side and is refused, and both 0 and kLastScheduleMs are
    // accepted.
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() > static_cast<std::uint64_t>(kLastScheduleMs)
                                   : value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > kLastScheduleMs) {
        throw std::invalid_argument("at_ms " + value.dump() + " is outside 0 ... " + std::to_string(kLastScheduleMs));
    }
    return WallTime(std::chrono::milliseconds(value.get<std::int64_t>()));
}

} // namespace

// To be asked before a time goes into a schedule: a time one second before the epoch would be
// encoded as -1000, and DecodeSchedule would then refuse the whole text.
bool InScheduleRange(WallTime time)
{
    // The wall clock's last instant is where times beyond it saturate: not a time to wait for.
    return time >= WallTime{} && time < WallTime::max();
}

// The first match wins if an id occurs twice. The pointer leads into `channels`, so it must not be
// used after that vector has changed.
const NotificationChannel* NotificationSchedule::FindChannel(const std::string& id) const
{
    for (const NotificationChannel& c : channels) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

std::string EncodeSchedule(const NotificationSchedule& schedule)
{
    // Made an array explicitly so that an empty list is written as [] and not as null.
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
        // Cuts off what is below a millisecond, so a time read back can be slightly earlier than
        // the one scheduled.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(n.fireTime.time_since_epoch()).count();
        notifications.push_back({{"id", s.id},
                                 {"channel", n.channelId},
                                 {"title", n.title},
                                 {"text", n.text},
                                 {"icon", n.smallIcon},
                                 {"at_ms", ms},
                                 {"color", {n.accent.r, n.accent.g, n.accent.b, n.accent.a}}});
    }
    const nlohmann::json doc = {{"version", 1}, {"channels", channels}, {"notifications", notifications}};
    // Invalid UTF-8 in a title or text is written as the replacement character; the default
    // handler would throw.
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Result<NotificationSchedule> DecodeSchedule(const std::string& text)
{
    // The last argument turns exceptions off: a syntax error gives a discarded value, tested
    // below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        return Error{"notification schedule is not JSON"};
    }
    NotificationSchedule schedule;
    // One bad entry refuses the whole schedule: a missing "id", "channel" or "at_ms", or a field
    // of the wrong type, throws out of the loops. Missing lists count as empty, and the other
    // missing fields take the defaults given here.
    try {
        for (const auto& c : doc.value("channels", nlohmann::json::array())) {
            schedule.channels.push_back(NotificationChannel{c.at("id").get<std::string>(), c.value("name", ""),
                                                            ImportanceFrom(c.value("importance", "default")),
                                                            c.value("vibration", false), c.value("description", "")});
        }
        for (const auto& n : doc.value("notifications", nlohmann::json::array())) {
            Notification notification;
            notification.channelId = n.at("channel").get<std::string>();
            notification.title = n.value("title", "");
            notification.text = n.value("text", "");
            notification.smallIcon = n.value("icon", "");
            notification.fireTime = FireTime(n.at("at_ms"));
            // A missing colour becomes opaque white; one that is not an array of four leaves the
            // accent as Color's default.
            const auto& color = n.value("color", nlohmann::json::array({1.0, 1.0, 1.0, 1.0}));
            if (color.is_array() && color.size() == 4) {
                notification.accent =
                    Color{Component(color[0]), Component(color[1]), Component(color[2]), Component(color[3])};
            }
            schedule.notifications.push_back(
                ScheduledNotification{n.at("id").get<std::string>(), std::move(notification)});
        }
    } catch (const nlohmann::json::exception& e) {
        return Error{std::string("damaged notification schedule: ") + e.what()};
    } catch (const std::invalid_argument& e) {
        return Error{std::string("damaged notification schedule: ") + e.what()};
    }
    return schedule;
}

} // namespace Platform
