// ossel-notifier --schedule FILE --shown FILE --pid-file FILE --lock-file FILE [--sink FILE]
//                [--desktop-entry ID]
//
// Detaches from the game at once (the first process exits as soon as the
// detached one holds the pid file) and then shows every notification of the
// schedule at its time: through libnotify, or by appending one line per
// notification to the sink file when one is given (tests; the line's form is
// DesktopNotificationForm::SinkLine). The ids shown are kept in
// the shown file so that a later helper does not repeat them. It ends when
// the schedule file disappears (the game cancelled everything) or when
// nothing is left to show. When the game cancels everything it stops the
// helper with SIGTERM; the notifications this helper showed are then closed too.

#include <fcntl.h>
#include <libnotify/notify.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/notify/DesktopNotificationForm.h"
#include "platform/notify/NotificationSchedule.h"
#include "platform/storage/FileLock.h"
#include "platform/storage/PrivateStorage.h"

namespace {

volatile std::sig_atomic_t g_Stop = 0;

void OnTerminate(int /*signal*/) { g_Stop = 1; }

// Kept so that a cancel can take them off the screen again.
std::vector<NotifyNotification*> g_Displayed;

struct Options {
    std::filesystem::path schedule;
    std::filesystem::path shown;
    std::filesystem::path pidFile;
    std::filesystem::path lockFile;
    std::filesystem::path sink;
    std::string desktopEntry;
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    if (argc % 2 == 0) {
        return false;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view key = argv[i];
        if (key == "--schedule") {
            options.schedule = argv[i + 1];
        } else if (key == "--shown") {
            options.shown = argv[i + 1];
        } else if (key == "--pid-file") {
            options.pidFile = argv[i + 1];
        } else if (key == "--lock-file") {
            options.lockFile = argv[i + 1];
        } else if (key == "--sink") {
            options.sink = argv[i + 1];
        } else if (key == "--desktop-entry") {
            options.desktopEntry = argv[i + 1];
        } else {
            return false;
        }
    }
    return !options.schedule.empty() && !options.shown.empty() && !options.pidFile.empty() && !options.lockFile.empty();
}

// The pid file is locked for as long as this helper runs (see FileLock): the
// lock, not the pid written in it, tells the game and a later helper that a
// helper runs, so a pid reused by another process never counts.
Platform::FileLock g_PidLock;

// Takes the pid file for this process. Fails when another live helper holds it.
bool AcquirePidFile(const std::filesystem::path& path)
{
    auto lock = Platform::FileLock::TryAcquire(path);
    if (!lock) {
        return false;
    }
    g_PidLock = std::move(lock).value();
    if (const auto written = g_PidLock.Replace(std::to_string(::getpid()) + "\n"); !written) {
        std::fprintf(stderr, "ossel-notifier: %s\n", written.error().c_str());
    }
    return true;
}

std::set<std::string> LoadShown(const std::filesystem::path& path)
{
    std::set<std::string> ids;
    const auto text = Platform::ReadWholeFile(path);
    if (text) {
        std::istringstream lines(text.value());
        for (std::string id; std::getline(lines, id);) {
            if (!id.empty()) {
                ids.insert(id);
            }
        }
    }
    return ids;
}

void SaveShown(const std::filesystem::path& path, const std::set<std::string>& ids)
{
    std::string text;
    for (const std::string& id : ids) {
        text += id + "\n";
    }
    if (const auto status = Platform::WriteFileAtomically(path, text); !status) {
        std::fprintf(stderr, "ossel-notifier: %s\n", status.error().c_str());
    }
}

void Show(const Options& options, const Platform::NotificationSchedule& schedule, const Platform::Notification& n)
{
    const auto form = Platform::DesktopNotificationForm::Of(schedule, n);
    if (!options.sink.empty()) {
        const std::string line = form.SinkLine(n.channelId);
        const int fd = ::open(options.sink.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd >= 0) {
            if (::write(fd, line.data(), line.size()) < 0) {
                std::fprintf(stderr, "ossel-notifier: cannot write the sink: %s\n", std::strerror(errno));
            }
            ::close(fd);
        }
        return;
    }
    NotifyNotification* shown =
        notify_notification_new(form.summary.c_str(), form.body.empty() ? nullptr : form.body.c_str(),
                                form.icon.empty() ? nullptr : form.icon.c_str());
    notify_notification_set_urgency(shown, form.urgency == Platform::DesktopNotificationForm::Urgency::Low
                                               ? NOTIFY_URGENCY_LOW
                                               : NOTIFY_URGENCY_NORMAL);
    // Lets the desktop group the notifications under the game's menu entry.
    if (!options.desktopEntry.empty()) {
        notify_notification_set_hint(shown, "desktop-entry", g_variant_new_string(options.desktopEntry.c_str()));
    }
    GError* error = nullptr;
    if (!notify_notification_show(shown, &error)) {
        std::fprintf(stderr, "ossel-notifier: cannot show a notification: %s\n",
                     error != nullptr ? error->message : "unknown error");
        g_clear_error(&error);
        g_object_unref(G_OBJECT(shown));
        return;
    }
    g_Displayed.push_back(shown);
}

void ReleaseDisplayed(bool close)
{
    for (NotifyNotification* n : g_Displayed) {
        if (close) {
            notify_notification_close(n, nullptr);
        }
        g_object_unref(G_OBJECT(n));
    }
    g_Displayed.clear();
}

// Sleeps, returning early when SIGTERM arrives.
void Pause(std::chrono::milliseconds duration)
{
    const auto ms = std::clamp(duration, std::chrono::milliseconds(20), std::chrono::milliseconds(1000)).count();
    timespec request{static_cast<time_t>(ms / 1000), static_cast<long>((ms % 1000) * 1000000)};
    ::nanosleep(&request, nullptr);
}

// Shows what is due; returns how many are still to come and when the next is.
int ShowDue(const Options& options, const Platform::NotificationSchedule& schedule,
            std::chrono::milliseconds& untilNext)
{
    std::set<std::string> shown = LoadShown(options.shown);
    const auto now = std::chrono::system_clock::now();
    bool changed = false;
    int pending = 0;
    untilNext = std::chrono::milliseconds(1000);
    for (const Platform::ScheduledNotification& s : schedule.notifications) {
        if (shown.contains(s.id)) {
            continue;
        }
        if (s.notification.fireTime <= now) {
            Show(options, schedule, s.notification);
            shown.insert(s.id);
            changed = true;
        } else {
            ++pending;
            untilNext = std::min(untilNext,
                                 std::chrono::duration_cast<std::chrono::milliseconds>(s.notification.fireTime - now));
        }
    }
    if (changed) {
        SaveShown(options.shown, shown);
    }
    return pending;
}

bool ReadSchedule(const Options& options, Platform::NotificationSchedule& schedule)
{
    const auto text = Platform::ReadWholeFile(options.schedule);
    if (!text) {
        return false;
    }
    auto decoded = Platform::DecodeSchedule(text.value());
    if (!decoded) {
        std::fprintf(stderr, "ossel-notifier: %s\n", decoded.error().c_str());
        return false;
    }
    schedule = std::move(decoded).value();
    return true;
}

// One look at the schedule, under the schedule lock: the game writes the
// schedule and looks for a helper under that lock, and deletes the schedule
// and the shown list under it, so a look sees both files as one state. A
// helper that finds nothing more to show gives up its pid file before it lets
// the lock go: then either it has seen an entry the game added, or the game
// sees it gone and starts another. Returns false when the helper should end.
bool Look(const Options& options, Platform::NotificationSchedule& schedule, std::chrono::milliseconds& untilNext)
{
    const auto section = Platform::FileLock::Acquire(options.lockFile);
    if (!section) {
        std::fprintf(stderr, "ossel-notifier: %s\n", section.error().c_str());
    }
    if (g_Stop == 0 && ReadSchedule(options, schedule) && ShowDue(options, schedule, untilNext) > 0) {
        return true;
    }
    g_PidLock.RemoveAndRelease();
    return false;
}

int Run(const Options& options)
{
    if (options.sink.empty()) {
        notify_init("Ossel");
    }
    Platform::NotificationSchedule schedule;
    std::chrono::milliseconds untilNext{};
    while (Look(options, schedule, untilNext)) {
        Pause(untilNext);
    }
    if (options.sink.empty()) {
        ReleaseDisplayed(g_Stop != 0);
        notify_uninit();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(
            stderr, "usage: ossel-notifier --schedule FILE --shown FILE --pid-file FILE --lock-file FILE [--sink FILE] "
                    "[--desktop-entry ID]\n");
        return 2;
    }
    int ready[2];
    if (::pipe(ready) != 0) {
        std::perror("ossel-notifier: pipe");
        return 1;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("ossel-notifier: fork");
        return 1;
    }
    if (child > 0) {
        // Return to the game once the detached helper holds the pid file (or gave up).
        ::close(ready[1]);
        char byte = 0;
        while (::read(ready[0], &byte, 1) < 0 && errno == EINTR) {}
        return 0;
    }
    ::close(ready[0]);
    ::setsid();
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devNull >= 0) {
        ::dup2(devNull, STDIN_FILENO);
        ::close(devNull);
    }
    struct sigaction terminate {};
    terminate.sa_handler = OnTerminate;
    sigemptyset(&terminate.sa_mask);
    ::sigaction(SIGTERM, &terminate, nullptr);
    const bool acquired = AcquirePidFile(options.pidFile);
    const char byte = 1;
    if (::write(ready[1], &byte, 1) < 0) {
        std::perror("ossel-notifier: signal");
    }
    ::close(ready[1]);
    if (!acquired) {
        return 0; // another helper runs and reads the same schedule
    }
    return Run(options);
}
