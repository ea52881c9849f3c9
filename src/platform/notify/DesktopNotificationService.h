#pragma once

// Notifications on a Linux desktop. The schedule is kept in private storage
// ("notifications.json", see NotificationSchedule) and a small helper
// process of ours, ossel-notifier, shows each notification through the
// desktop's notification daemon (libnotify) at its time, also after the game
// has quit. Scheduling starts the helper when none runs; CancelAll deletes
// the schedule and stops the helper (which closes the notifications it is
// still showing), so nothing is left running.
//
// The helper is started with an argument vector (no shell). It holds a lock
// on "notifier.pid" for as long as it runs and writes its pid there before
// the game's call returns; the lock says whether a helper runs (a pid file
// left by a killed helper, naming a process that has since reused the pid,
// counts for nothing), and a pid is only signalled after checking that it
// belongs to the helper's executable. Adding entries and a helper's decision
// to end both happen under the lock of "notifier.lock", so a notification
// scheduled while the helper ends is never left without a helper.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/notify/NotificationSchedule.h"
#include "platform/notify/NotificationService.h"

namespace Platform {

class PrivateStorage;

class DesktopNotificationService final : public INotificationService {
public:
    static constexpr const char* kScheduleFile = "notifications.json";
    static constexpr const char* kShownFile = "notifications.shown";
    static constexpr const char* kPidFile = "notifier.pid";
    static constexpr const char* kLockFile = "notifier.lock";

    // `notifier` is the helper's executable; `sinkFile`, when set, makes the
    // helper append shown notifications to that file instead of the desktop
    // (tests). The storage must outlive the service.
    DesktopNotificationService(const PrivateStorage& storage, std::filesystem::path notifier,
                               std::filesystem::path sinkFile = {});

    // The helper next to the running executable, else the installed one (see
    // InstalledLayout), else the one this build makes.
    static std::filesystem::path DefaultNotifierPath();

    // How the desktop knows the game: `icon` replaces the game's own icon
    // names in every notification scheduled from now on (a theme icon name, or
    // an image's absolute path), and `desktopEntry` names the game's .desktop
    // file (without ".desktop") so that the desktop files the notifications
    // under it. Empty: left as they are.
    void SetDesktopIdentity(std::string icon, std::string desktopEntry);

    void RegisterChannel(const NotificationChannel& channel) override;
    Status Schedule(const Notification& notification) override;
    void CancelAll() override;

    // True while a helper process runs (holds the pid file's lock).
    bool HelperRunning() const;

private:
    Status WriteSchedule() const;
    Status EnsureHelper();
    pid_t HelperPid() const;

    const PrivateStorage* m_Storage;
    std::filesystem::path m_Notifier;
    std::filesystem::path m_Sink;
    std::string m_Icon;
    std::string m_DesktopEntry;
    NotificationSchedule m_Schedule;
};

} // namespace Platform
