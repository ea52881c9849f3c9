/*
 * Runs the whole game in a terminal, on the real clock or on a virtual one that starts at a given
 * moment. It builds the clocks, the notification service, the terminal, the chat and the game
 * session, then loops between running frames and polling for input. On the real clock each pass
 * runs one frame; on the virtual clock time stands still until a typed wait command reaches the
 * wait lambda through the chat. A quit flag and a signal flag end either loop, after which a reply
 * being typed is sent before the driver shuts down.
 */
#include "app/tty/TextGame.h"

#include "app/session/GameSession.h"
#include "app/tty/Terminal.h"
#include "app/tty/TextChat.h"
#include "app/tty/TextPanels.h"
#include "platform/bundles/StreamingAssets.h"
#include "platform/core/MonotonicClock.h"
#include "platform/core/WallClock.h"
#include "platform/device/UrlOpener.h"
#include "platform/frame/FrameDriver.h"
#include "platform/log/Log.h"
#include "platform/notify/DesktopNotificationService.h"
#include "platform/notify/RecordingNotificationService.h"
#include "platform/scene/World.h"
#include "platform/storage/PrivateStorage.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/LocalTime.h"
#include "runtime/time/TimeMaster.h"
#include "screens/menus/ChatScenes.h"
#include "story/utility/ChronoTaskExecutor.h"
#include "story/utility/DebugLog.h"

#include <spdlog/sinks/basic_file_sink.h>

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace Ossel::Tty {

namespace {
// A signal handler may portably write little else than a volatile sig_atomic_t, so the handler
// only raises this flag and the loops test it between frames and polls.
volatile std::sig_atomic_t g_Closing = 0;

void OnClosingSignal(int) { g_Closing = 1; }

void CatchClosingSignals()
{
    // The empty braces zero sa_flags too, which is what keeps SA_RESTART off.
    struct sigaction action {};
    action.sa_handler = OnClosingSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: the wait on the terminal returns at once.
    for (int signal : {SIGHUP, SIGTERM, SIGINT}) {
        sigaction(signal, &action, nullptr);
    }
}

// The log would tear the transcript apart: it goes to a file beside the saves.
void LogToFile(const std::filesystem::path& storage)
{
    auto& logger = Platform::Log::Logger();
    // Cleared before the new sink is opened: if opening fails, the logger has no sink left and the
    // game runs on without a log, with the terminal still free of log lines.
    logger.sinks().clear();
    try {
        std::filesystem::create_directories(storage);
        // The false means append, so the log of earlier runs is kept.
        logger.sinks().push_back(
            std::make_shared<spdlog::sinks::basic_file_sink_mt>((storage / "ossel-tty.log").string(), false));
    } catch (const std::exception& e) {
        std::cerr << "ossel: no log file in " << storage << ": " << e.what() << "\n";
    }
    // The story engine's own diagnostics would go to standard error: the
    // same file takes them.
    Corvel::Utility::DebugLog::SetSink([](Corvel::Utility::DebugLog::Level level, std::string_view message) {
        switch (level) {
        case Corvel::Utility::DebugLog::Level::Info:
            Platform::Log::InfoText(message);
            break;
        case Corvel::Utility::DebugLog::Level::Warning:
            Platform::Log::WarningText(message);
            break;
        case Corvel::Utility::DebugLog::Level::Error:
            Platform::Log::ErrorText(message);
            break;
        }
    });
}

constexpr double kFrame = 1.0 / 60.0;
// Virtual time runs in frames this long; a whole story takes seconds.
constexpr double kVirtualFrame = 0.25;
// After this much quiet time in frames, virtual time leaps to shortly
// before the next task.
constexpr double kQuietBeforeLeap = 5.0;
// Seconds before the next task at which a leap stops, so the task comes due in ordinary frames.
constexpr double kLeapMargin = 2.0;
// With nothing scheduled, frames run this long for the routines (the
// credits) before /next gives up.
constexpr double kIdleLimit = 180.0;
// Sixty days in seconds, 5,184,000: the most virtual time a single /next may use up.
constexpr double kLongestNext = 60.0 * 24 * 3600;

// Empty when there is no time manager yet or nothing is scheduled. The result is negative for a
// task already overdue, so callers must clamp it or compare it.
std::optional<double> SecondsToNextTask()
{
    auto* clock = TimeMaster::Existing();
    const auto next = Corvel::Utility::ChronoTaskExecutor::Instance().NextTriggerTime();
    if (clock == nullptr || !next) {
        return std::nullopt;
    }
    return (*next - clock->GameTime()).TotalSeconds();
}

std::string WallStamp(Platform::WallTime time) { return TimeMaster::FormatDateTime(ToLocalDateTime(time)); }
} // namespace

// Returns 0 after a normal close, 1 when another instance holds the saves and 3 when the story
// can't be loaded.
int RunTextGame(const TextGameOptions& options)
{
    LogToFile(options.Storage);
    CatchClosingSignals();
    const bool virtualClock = options.VirtualStart.has_value();

    Platform::World world;
    Platform::ManualClock manualClock;
    Platform::SteadyClock steadyClock;
    // Both clocks exist, and the reference picks one for the whole run. The cast gives the two
    // branches a common type, so the reference binds to the clock itself.
    const Platform::IMonotonicClock& frameClock =
        virtualClock ? static_cast<const Platform::IMonotonicClock&>(manualClock) : steadyClock;
    Platform::FrameDriver driver(world, frameClock);
    Platform::ManualWallClock virtualWall;
    Platform::SystemWallClock systemWall;
    if (virtualClock) {
        virtualWall.Set(*options.VirtualStart);
    }
    const Platform::IWallClock& wall =
        virtualClock ? static_cast<const Platform::IWallClock&>(virtualWall) : systemWall;

    Platform::RecordingNotificationService recorded;
    Platform::PrivateStorage notificationStorage(options.Storage);
    std::optional<Platform::DesktopNotificationService> desktop;
    // A virtual run leaves this empty, so its notifications go to the recorder and are listed at
    // the end instead of popping up on the desktop.
    if (!virtualClock) {
        desktop.emplace(notificationStorage, Platform::DesktopNotificationService::DefaultNotifierPath());
    }
    Platform::INotificationService& notifications =
        desktop ? static_cast<Platform::INotificationService&>(*desktop) : recorded;

    bool quit = false;
    std::unique_ptr<TextChat> chat;
    Terminal terminal([&](const std::string& line) { chat->OnLine(line); }, [&] { quit = true; });

    // On the virtual clock both clocks must move before the frame, so that it sees the new time.
    // On the real clock the argument is ignored and the driver measures the time itself.
    auto runFrame = [&](double seconds) {
        if (virtualClock) {
            manualClock.Advance(seconds);
            virtualWall.Advance(std::chrono::duration<double>(seconds));
            driver.RunFrame(seconds);
        } else {
            driver.RunFrame();
        }
    };

    // The virtual clock's waits: frames while something moves, leaps over
    // the quiet stretches between the story's tasks (and over a countdown,
    // which a leap shortens as the frames would). /next runs until something
    // new asks for the player (a choice, the cutscene, an ending): a choice
    // left alone takes its default.
    auto wait = [&](double seconds, bool untilPlayer) {
        double remaining = untilPlayer ? kLongestNext : seconds;
        double quiet = 0.0;
        // Compared with a snapshot, so a choice already open when /next is typed doesn't end it;
        // only a later prompt does.
        const auto prompts = chat->Prompts();
        auto lastNext = Corvel::Utility::ChronoTaskExecutor::Instance().NextTriggerTime();
        // The small tolerance stops rounding left over from the subtractions from causing one more
        // tiny frame.
        while (remaining > 1e-9 && !quit && g_Closing == 0) {
            if (untilPlayer && chat->Prompts() != prompts) {
                return;
            }
            if (!chat->Busy() && quiet >= kQuietBeforeLeap) {
                std::optional<double> until = SecondsToNextTask();
                if (chat->CountdownLeft() > 0.0) {
                    // The nearer of task and countdown limits the leap; with no task scheduled the
                    // countdown alone does.
                    until = std::min(until.value_or(chat->CountdownLeft()), chat->CountdownLeft());
                }
                // Leaps only when the target is more than 2.25 seconds off. With a task 100
                // seconds away, time jumps 98 seconds, one short frame runs, and quarter-second
                // frames cover the rest, since the target is now inside the margin.
                if (until && *until - kLeapMargin > kVirtualFrame) {
                    const double leap = std::min(*until - kLeapMargin, remaining);
                    virtualWall.Advance(std::chrono::duration<double>(leap));
                    // The leap moves only the wall clock and no frame carries its length, so the
                    // countdown has to be shortened by hand.
                    chat->SpendCountdown(leap);
                    remaining -= leap;
                    runFrame(kFrame);
                    remaining -= kFrame;
                    continue;
                }
                if (!until && quiet >= kIdleLimit) {
                    if (untilPlayer) {
                        chat->Say("(nothing more happens)");
                        return;
                    }
                    // With nothing scheduled and no countdown, a timed wait spends all it has left
                    // in one jump, then runs a frame so the game sees the new time.
                    virtualWall.Advance(std::chrono::duration<double>(remaining));
                    runFrame(kFrame);
                    return;
                }
            }
            const double frame = std::min(kVirtualFrame, remaining);
            runFrame(frame);
            remaining -= frame;
            quiet += frame;
            const auto now = Corvel::Utility::ChronoTaskExecutor::Instance().NextTriggerTime();
            // A changed trigger time means a task ran or was scheduled, so the quiet stretch
            // starts again.
            if (now != lastNext) {
                lastNext = now;
                quiet = 0.0;
            }
        }
    };

    TextChat::Hooks hooks;
    hooks.Quit = [&] { quit = true; };
    if (virtualClock) {
        hooks.Wait = wait;
    }
    Platform::DesktopUrlOpener opener;
    // Without a display the hook stays empty, as no desktop viewer could open.
    if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) {
        hooks.OpenFile = [&opener](const std::filesystem::path& path) { return opener.OpenFile(path); };
    }
    hooks.PictureFolder = options.Storage / "pictures";
    chat = std::make_unique<TextChat>(terminal, world, hooks);

    GameSession::Options game;
    game.Content = options.Content;
    game.Storage = options.Storage;
    game.StreamingAssets = Platform::DefaultStreamingAssetsRoot();
    game.Language = options.Language;
    game.PanelTemplates = false;
    game.Panels = [&world, &chat](UIMaster& panels) {
        ChatScenes::Register(world);
        RegisterTextPanels(panels, *chat);
    };
    game.Quit = [&] { quit = true; };
    // No sound device and a fixed seed, so a virtual run doesn't depend on the machine's audio or
    // on a changing seed.
    if (virtualClock) {
        game.Audio = GameSession::Options::AudioOutput::Offline;
        game.TrackDecoding = RuntimeSoundHost::TrackDecoding::InFrame;
        game.RandomSeed = 1;
    } else {
        game.Audio =
            options.Sound ? GameSession::Options::AudioOutput::Device : GameSession::Options::AudioOutput::Offline;
    }
    auto frameCallback = driver.OnFrame([&](double dt) { chat->Update(dt); });

    int status = 0;
    try {
        GameSession session(world, wall, notifications, game);
        if (!session.HoldsStorage()) {
            // Another instance plays on these saves; the notice said so.
            for (int i = 0; i < 4; ++i) {
                runFrame(kFrame);
            }
            return 1;
        }
        if (virtualClock) {
            chat->Say("(virtual clock at " + WallStamp(wall.Now()) + "; /wait SECONDS, /next)");
        }
        // Start-up: the managers, the title passed, the chat scene entered.
        for (int i = 0; i < 120; ++i) {
            runFrame(kFrame);
            auto* clock = TimeMaster::Existing();
            // The real clock leaves after one frame, as the main loop runs the rest. The virtual
            // clock has no frames outside waits, so start-up must finish here: at least 12 frames,
            // at most 120, or two virtual seconds.
            if (!virtualClock || (clock != nullptr && clock->Timing && i > 10)) {
                break;
            }
        }
        while (!quit && g_Closing == 0) {
            if (virtualClock) {
                terminal.Poll(1.0);
                continue;
            }
            runFrame(kFrame);
            double timeout = 0.25;
            if (chat->Busy() || chat->CountdownLeft() > 0.0) {
                timeout = 1.0 / 30.0;
            } else if (const auto next = SecondsToNextTask()) {
                // A task 0.1 seconds away gives a poll of 0.1; an overdue one gives 1/30, and one
                // an hour away gives 0.25.
                timeout = std::clamp(*next, 1.0 / 30.0, 0.25);
            }
            terminal.Poll(timeout);
        }
        // Must come while the session is alive and before the driver shuts down, or the reply
        // being typed would be lost.
        chat->FlushReply();
        driver.Shutdown();
        terminal.StopInput();
        if (virtualClock) {
            chat->Say("(closed at " + WallStamp(wall.Now()) + "; " + std::to_string(recorded.Scheduled().size()) +
                      " notifications scheduled)");
            const auto& scheduled = recorded.Scheduled();
            for (std::size_t i = 0; i < std::min<std::size_t>(scheduled.size(), 3); ++i) {
                chat->Say("  " + WallStamp(scheduled[i].fireTime) + " " + scheduled[i].channelId + ": " +
                          scheduled[i].text);
            }
        } else {
            chat->Say("(saved; the story goes on while the game is closed)");
        }
    } catch (const StoryLoadError& e) {
        Platform::Log::Error("{}", e.what());
        // The log now goes to a file, so the player is told on standard error as well.
        std::cerr << e.what() << "\n";
        status = 3;
    }
    // The chat is declared before the terminal and the opener it refers to, so left to scope exit
    // it would be destroyed after them.
    chat.reset();
    return status;
}

} // namespace Ossel::Tty
