/*
 * Keeps a schedule of notifications in memory, mirrors it to private storage and starts a separate
 * helper process that is given the paths of those files. Scheduling needs a registered channel,
 * then appends, writes and makes sure a helper runs; cancelling deletes the files and stops the
 * helper. Two locks coordinate the processes: one guards the schedule and shown files, while the
 * lock on the pid file tells whether a helper is alive.
 */
#include "platform/notify/DesktopNotificationService.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "platform/device/ProcessLauncher.h"
#include "platform/log/Log.h"
#include "platform/package/InstalledLayout.h"
#include "platform/storage/FileLock.h"
#include "platform/storage/PrivateStorage.h"

#ifndef OSSEL_DEFAULT_NOTIFIER
#define OSSEL_DEFAULT_NOTIFIER "ossel-notifier"
#endif

namespace Platform {

namespace {

// Formats 64 random bits as 16 hex digits padded with zeros, so 255 would give 00000000000000ff.
std::string NewId()
{
    static std::mt19937_64 engine{std::random_device{}()};
    return fmt::format("{:016x}", engine());
}

} // namespace

DesktopNotificationService::DesktopNotificationService(const PrivateStorage& storage, std::filesystem::path notifier,
                                                       std::filesystem::path sinkFile)
    : m_Storage(&storage), m_Notifier(std::move(notifier)), m_Sink(std::move(sinkFile))
{
}

// Looks beside the running executable first, then in an installed layout around it, and falls back
// to the built-in default, also when the executable's link cannot be read.
std::filesystem::path DesktopNotificationService::DefaultNotifierPath()
{
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto beside = self.parent_path() / "ossel-notifier";
        if (std::filesystem::is_regular_file(beside, ec)) {
            return beside;
        }
        if (const auto installed = InstalledLayout::Around(self)) {
            return installed->NotifierPath();
        }
    }
    return OSSEL_DEFAULT_NOTIFIER;
}

void DesktopNotificationService::SetDesktopIdentity(std::string icon, std::string desktopEntry)
{
    m_Icon = std::move(icon);
    m_DesktopEntry = std::move(desktopEntry);
}

void DesktopNotificationService::RegisterChannel(const NotificationChannel& channel)
{
    // A channel with a known id is replaced in place, which keeps ids unique in the list.
    for (NotificationChannel& c : m_Schedule.channels) {
        if (c.id == channel.id) {
            c = channel;
            return;
        }
    }
    m_Schedule.channels.push_back(channel);
}

Status DesktopNotificationService::Schedule(const Notification& notification)
{
    // Both checks come before the lock and the append, so a rejected notification changes neither
    // memory nor disk.
    if (m_Schedule.FindChannel(notification.channelId) == nullptr) {
        return Error{"unknown notification channel \"" + notification.channelId + "\""};
    }
    if (!InScheduleRange(notification.fireTime)) {
        return Error{"notification time outside the schedule's range (1970 to 2262)"};
    }
    // A failed path lookup is turned into a failed lock, so one check handles both. The section
    // lives until the function returns and so spans the write and the helper start.
    const auto path = m_Storage->PathOf(kLockFile);
    auto section = path ? FileLock::Acquire(path.value()) : Result<FileLock>(Error{path.error()});
    if (!section) {
        Log::Error("notifications: {}", section.error());
        return Error{section.error()};
    }
    m_Schedule.notifications.push_back(ScheduledNotification{NewId(), notification});
    // A configured desktop icon replaces the notification's own; an empty one leaves it alone.
    if (!m_Icon.empty()) {
        m_Schedule.notifications.back().notification.smallIcon = m_Icon;
    }
    if (Status written = WriteSchedule(); !written) {
        // Takes the entry back out, or the next successful write would store a notification the
        // caller was told had failed.
        m_Schedule.notifications.pop_back();
        Log::Error("notifications: cannot write the schedule: {}", written.error());
        return written;
    }
    // If this fails the entry stays in memory and on disk, and the next Schedule call tries to
    // start a helper again.
    return EnsureHelper();
}

void DesktopNotificationService::CancelAll()
{
    // Channels stay registered, so new notifications can be scheduled right after a cancel.
    m_Schedule.notifications.clear();
    pid_t pid = 0;
    {
        // Under the schedule lock a helper's look sees both files or neither, so it
        // never shows an entry again because its shown list went first.
        const auto path = m_Storage->PathOf(kLockFile);
        const auto section = path ? FileLock::Acquire(path.value()) : Result<FileLock>(Error{path.error()});
        // A missing lock is only logged; the files are deleted all the same.
        if (!section) {
            Log::Error("notifications: {}", section.error());
        }
        // Without a schedule a helper shows nothing more, even if stopping it fails.
        for (const char* file : {kScheduleFile, kShownFile}) {
            if (Status deleted = m_Storage->Delete(file); !deleted) {
                Log::Error("notifications: {}", deleted.error());
            }
        }
        pid = HelperPid();
    }
    // The pid must be positive: kill with 0 would signal the caller's own process group.
    if (pid > 0 && IsProcessRunning(pid, m_Notifier.string())) {
        ::kill(pid, SIGTERM);
    }
    // A helper gives up its lock as its last act; wait for that, not for a moment.
    for (int i = 0; i < 500 && HelperRunning(); ++i) {
        // 500 rounds of 10 ms bound the wait to roughly five seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Only a file no helper holds may go: deleting a held one would hide a live helper.
    if (!HelperRunning()) {
        static_cast<void>(m_Storage->Delete(kPidFile));
    } else {
        Log::Error("notifications: the helper did not stop; it ends once it finds no schedule");
    }
}

Status DesktopNotificationService::WriteSchedule() const
{
    // Rewritten once per notification at focus loss: atomic, but not worth a disk flush each time.
    return m_Storage->Write(kScheduleFile, EncodeSchedule(m_Schedule), Durability::Unflushed);
}

pid_t DesktopNotificationService::HelperPid() const
{
    // A pid file can outlast its helper, so its number counts only while the file is locked.
    if (!HelperRunning()) {
        return 0;
    }
    const auto text = m_Storage->Read(kPidFile);
    if (!text) {
        return 0;
    }
    try {
        return static_cast<pid_t>(std::stol(text.value()));
    } catch (const std::exception&) {
        // Text that is no number, or one too large for a long, counts as no helper to signal.
        return 0;
    }
}

bool DesktopNotificationService::HelperRunning() const
{
    const auto path = m_Storage->PathOf(kPidFile);
    return path && FileLock::IsHeld(path.value());
}

Status DesktopNotificationService::EnsureHelper()
{
    if (HelperRunning()) {
        return Status::Ok();
    }
    const auto schedule = m_Storage->PathOf(kScheduleFile);
    const auto shown = m_Storage->PathOf(kShownFile);
    const auto pidFile = m_Storage->PathOf(kPidFile);
    const auto lockFile = m_Storage->PathOf(kLockFile);
    std::vector<std::string> argv = {m_Notifier.string(),      "--schedule", schedule.value().string(), "--shown",
                                     shown.value().string(),   "--pid-file", pidFile.value().string(),  "--lock-file",
                                     lockFile.value().string()};
    // Optional flags are added only when set, so the helper never gets one with an empty value.
    if (!m_Sink.empty()) {
        argv.insert(argv.end(), {"--sink", m_Sink.string()});
    }
    if (!m_DesktopEntry.empty()) {
        argv.insert(argv.end(), {"--desktop-entry", m_DesktopEntry});
    }
    // The helper forks its long-lived part and exits at once; reap that first step here.
    const auto pid = SpawnProcess(argv);
    if (!pid) {
        Log::Error("notifications: {}", pid.error());
        return Error{pid.error()};
    }
    const auto status = WaitForProcess(pid.value());
    // Failing to wait and a nonzero exit both count as a failed start; the reason tells them
    // apart.
    if (!status || status.value() != 0) {
        const std::string reason =
            status ? "notifier exited with status " + std::to_string(status.value()) : status.error();
        Log::Error("notifications: {}", reason);
        return Error{reason};
    }
    return Status::Ok();
}

} // namespace Platform
