#pragma once

// Notifications on a Linux desktop. The schedule is kept in private storage
// ("notifications.json", see NotificationSchedule) and a small helper
// process of ours, ossel-notifier, shows each notification through the
// desktop's notification daemon (libnotify) at its time, also after the game
// has quit. Scheduling starts the helper when none runs; CancelAll deletes
// the schedule and stops the helper (which closes the notifications it is
// still showing), so nothing is left running.
//
// The helper is started with an argument vector (no shell). Its pid is kept
// in "notifier.pid"; a pid is only signalled after checking that it still
// belongs to the helper's executable.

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

  // `notifier` is the helper's executable; `sinkFile`, when set, makes the
  // helper append shown notifications to that file instead of the desktop
  // (tests). The storage must outlive the service.
  DesktopNotificationService(const PrivateStorage& storage, std::filesystem::path notifier, std::filesystem::path sinkFile = {});

  // The helper next to the running executable, else the one this build makes.
  static std::filesystem::path DefaultNotifierPath();

  void RegisterChannel(const NotificationChannel& channel) override;
  Status Schedule(const Notification& notification) override;
  void CancelAll() override;

  // True while the helper process runs.
  bool HelperRunning() const;

 private:
  Status WriteSchedule() const;
  Status EnsureHelper();
  pid_t HelperPid() const;

  const PrivateStorage* m_Storage;
  std::filesystem::path m_Notifier;
  std::filesystem::path m_Sink;
  NotificationSchedule m_Schedule;
};

}  // namespace Platform
