#pragma once

// A notification service that only records: channels, what is scheduled now
// (CancelAll empties it), what the last cancel took away and how often
// everything was cancelled. Used by the
// tests and by the headless player's "notifications" dump. It can be told to
// fail from the n-th Schedule call on, to test error paths.

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "platform/notify/NotificationService.h"

namespace Platform {

class RecordingNotificationService final : public INotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override { m_Channels[channel.id] = channel; }

    Status Schedule(const Notification& notification) override
    {
        ++m_ScheduleCalls;
        if (m_FailFrom && m_ScheduleCalls >= *m_FailFrom) {
            return Error{"notification refused (test)"};
        }
        if (!m_Channels.contains(notification.channelId)) {
            return Error{"unknown notification channel \"" + notification.channelId + "\""};
        }
        m_Scheduled.push_back(notification);
        return Status::Ok();
    }

    void CancelAll() override
    {
        if (!m_Scheduled.empty()) m_Cancelled = std::move(m_Scheduled);
        m_Scheduled.clear();
        ++m_CancelCount;
    }

    const std::map<std::string, NotificationChannel>& Channels() const { return m_Channels; }
    // What is scheduled now, in scheduling order.
    const std::vector<Notification>& Scheduled() const { return m_Scheduled; }
    // What the last CancelAll that found anything took away: what the desktop held
    // while the game was away, once the game is back.
    const std::vector<Notification>& LastCancelled() const { return m_Cancelled; }
    int CancelCount() const { return m_CancelCount; }
    // Makes the `call`-th Schedule call (counting from 1) and every later one fail.
    void FailFromCall(std::size_t call) { m_FailFrom = call; }

private:
    std::map<std::string, NotificationChannel> m_Channels;
    std::vector<Notification> m_Scheduled;
    std::vector<Notification> m_Cancelled;
    std::optional<std::size_t> m_FailFrom;
    std::size_t m_ScheduleCalls = 0;
    int m_CancelCount = 0;
};

} // namespace Platform
