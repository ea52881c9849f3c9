// ossel: the game. `ossel --gallery` opens the widget gallery; `ossel
// --headless --script FILE.json` plays an automation script offscreen and
// prints its JSON lines (on the gallery too, with --gallery); `--content DIR`
// plays another package folder; `--watch` (for authors) reloads the plot
// scripts into the running game whenever they or the story build's sources
// change. `ossel --tty` plays in the terminal (with --script, on the script's
// storage, language and virtual clock).
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <unistd.h>

#include "Gallery.h"
#include "GameShell.h"
#include "ScreenPanels.h"
#include "app/session/DesktopServices.h"
#include "app/session/GameScriptHost.h"
#include "app/session/GameSession.h"
#include "app/tty/TextGame.h"
#include "platform/bundles/StreamingAssets.h"
#include "platform/core/QuitSignals.h"
#include "platform/core/WallClock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/headless/ScriptPlayer.h"
#include "platform/log/Log.h"
#include "platform/notify/DesktopNotificationService.h"
#include "platform/notify/RecordingNotificationService.h"
#include "platform/package/InstalledLayout.h"
#include "platform/package/PackageReader.h"
#include "platform/storage/PrivateStorage.h"
#include "platform/window/ErrorBox.h"
#include "runtime/state/StateMaster.h"
#include "screens/menus/SettingsServices.h"

namespace {

// "YYYY-MM-DDTHH:MM:SS" in local time.
bool ParseLocalTime(const std::string& text, std::chrono::system_clock::time_point& out)
{
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%S");
    if (in.fail()) return false;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return false;
    out = std::chrono::system_clock::from_time_t(t);
    return true;
}

// `ossel --tty`: the storage, language and virtual clock of a script when
// one is given (its steps are the terminal's to type), else the player's.
int RunInTerminal(const std::string& content, const std::string& script, bool sound)
{
    Ossel::Tty::TextGameOptions options;
    options.Content = content;
    options.Sound = sound;
    if (!script.empty()) {
        auto loaded = Platform::ScriptPlayer::FromFile(script);
        if (!loaded.ok()) {
            std::cerr << loaded.error() << "\n";
            return 2;
        }
        const auto& settings = loaded.value().Settings();
        if (!settings.content.empty()) options.Content = settings.content;
        options.Storage = settings.storage.empty()
                              ? std::filesystem::temp_directory_path() / ("ossel-" + std::to_string(::getpid()))
                              : std::filesystem::path(settings.storage);
        options.Language = Ossel::FromPlatformLanguage(Platform::LanguageFromName(settings.systemLanguage));
        std::chrono::system_clock::time_point start = std::chrono::system_clock::now();
        if (!settings.wallStart.empty() && !ParseLocalTime(settings.wallStart, start)) {
            std::cerr << "script: wall_start must be YYYY-MM-DDTHH:MM:SS\n";
            return 2;
        }
        options.VirtualStart = start;
    } else if (auto root = Platform::PrivateStorage::DefaultRoot(); root.ok()) {
        options.Storage = root.value();
    } else {
        std::cerr << root.error() << "\n";
        return 3;
    }
    return Ossel::Tty::RunTextGame(options);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Ossel"};
    bool gallery = false;
    bool headless = false;
    std::string script;
    app.add_flag("--gallery", gallery, "open the widget gallery");
    app.add_flag("--headless", headless, "run offscreen (with --script)");
    bool debug = false;
    app.add_flag("--debug", debug, "show the debug controls (chapter jump, fast-forward) and the debug log lines");
    app.add_option("--script", script, "automation script to play (JSON)");
    std::string content = Platform::PackageReader::DefaultRoot().string();
    app.add_option("--content", content, "the package folder (plot scripts, tables, templates)")
        ->check(CLI::ExistingDirectory);
    bool watch = false;
    app.add_flag(
        "--watch", watch,
        "for authors: rebuild and reload the plot scripts when tools/story-build or a plot-script folder changes");
    bool tty = false;
    app.add_flag("--tty", tty, "play in the terminal; with --script, on its storage, language and virtual clock");
    bool sound = false;
    app.add_flag("--sound", sound, "with --tty: music and effects on the sound card");
    CLI11_PARSE(app, argc, argv);
    // A player's game, whatever the build type, shows no debug controls and
    // writes no debug lines; they are for whoever asks for them.
    Platform::Log::SetDevelopmentBuild(debug);
    if (headless && script.empty()) {
        std::cerr << "--headless needs --script FILE.json\n";
        return 2;
    }

    if (tty) {
        return RunInTerminal(content, script, sound);
    }

    Ossel::GameShell::Options options;
    options.content = content;
    std::optional<Platform::ScriptPlayer> player;
    if (!script.empty()) {
        auto loaded = Platform::ScriptPlayer::FromFile(script);
        if (!loaded.ok()) {
            std::cout << nlohmann::json{{"error", loaded.error()}}.dump() << "\n";
            return 2;
        }
        player.emplace(std::move(loaded).value());
        options.headless = headless;
        options.width = player->Settings().windowWidth;
        options.height = player->Settings().windowHeight;
        options.drawOnlyScreenshots = !player->Settings().drawEveryFrame;
        if (!player->Settings().content.empty()) options.content = player->Settings().content;
    }

    // Interactive play keeps the window's size and place in the game's storage folder.
    std::filesystem::path storage;
    if (!player) {
        auto root = Platform::PrivateStorage::DefaultRoot();
        if (!root.ok()) {
            std::cerr << root.error() << "\n";
            return 3;
        }
        storage = root.value();
        options.windowStorage = storage;
    }

    Platform::QuitSignals::Install();
    std::string error;
    auto shell = Ossel::GameShell::Create(options, error);
    if (!shell) {
        std::cerr << error << "\n";
        if (player) std::cout << nlohmann::json{{"error", error}}.dump() << "\n";
        return 3;
    }
    if (player && !player->Settings().wallStart.empty()) {
        std::chrono::system_clock::time_point start;
        if (!ParseLocalTime(player->Settings().wallStart, start)) {
            std::cout << nlohmann::json{{"error", "script: wall_start must be YYYY-MM-DDTHH:MM:SS"}}.dump() << "\n";
            return 2;
        }
        shell->WallClock().Set(start);
    }

    if (gallery) {
        Ossel::Gallery widgets(shell->GetWorld(), shell->ContentRoot());
        widgets.Load();
        if (player) return player->Run(*shell, std::cout);
        shell->RunInteractive();
        return 0;
    }

    // The game: managers and panels on the shell's world.
    Ossel::GameSession::Options game;
    game.Content = shell->ContentRoot();
    game.Panels = Ossel::RegisterScreenPanels;
    game.StreamingAssets = Platform::DefaultStreamingAssetsRoot();
    Platform::Log::Info("package: content {}, bundles {}", game.Content.string(), game.StreamingAssets.string());
    game.Quit = [] {
        if (const auto& quit = Ossel::SettingsServices::Get().Quit) {
            quit();
        }
    };
    game.RaiseWindow = [&shell] { shell->RaiseWindow(); };
    if (watch) {
        Ossel::PlotScriptWatch::Setup setup;
        setup.Content = game.Content;
        // The story build beside the package, when the game plays a source tree's content.
        auto package = std::filesystem::absolute(game.Content).lexically_normal();
        if (!package.has_filename()) {
            package = package.parent_path();
        }
        const auto storyBuild = package.parent_path() / "tools" / "story-build";
        if (std::filesystem::exists(storyBuild / "build.py")) {
            setup.StoryBuild = storyBuild;
        }
        game.Watch = setup;
    }
    if (player && !player->Settings().storage.empty()) {
        game.Storage = player->Settings().storage;
    } else if (player) {
        game.Storage = std::filesystem::temp_directory_path() / ("ossel-" + std::to_string(::getpid()));
    } else {
        game.Storage = storage;
    }
    if (player) {
        // Scripted play mixes offline and decodes tracks within the frame, so
        // a script hears the same music on the same frames every run.
        game.Audio = Ossel::GameSession::Options::AudioOutput::Offline;
        game.TrackDecoding = Ossel::RuntimeSoundHost::TrackDecoding::InFrame;
        game.RandomSeed = 1;
        game.Language = Ossel::FromPlatformLanguage(Platform::LanguageFromName(player->Settings().systemLanguage));
        // Notifications are recorded for the dumps, never shown on the desktop.
        Platform::RecordingNotificationService notifications;
        Ossel::GameScriptHost host(*shell, shell->WallClock(), notifications, game);
        return player->Run(host, std::cout);
    }
    game.Audio = Ossel::GameSession::Options::AudioOutput::Device;
    // Interactive play lives on the real wall clock: the time away and the
    // notifications' times are those of the desktop.
    Platform::SystemWallClock wallClock;
    Platform::PrivateStorage notificationStorage(game.Storage);
    Platform::DesktopNotificationService notifications(notificationStorage,
                                                       Platform::DesktopNotificationService::DefaultNotifierPath());
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    notifications.SetDesktopIdentity(Platform::NotificationIcon(Platform::InstalledLayout::OfThisProcess(),
                                                                dataDirs != nullptr ? dataDirs : "", game.Content,
                                                                OSSEL_APP_ID),
                                     OSSEL_APP_ID);
    Ossel::GameSession session(shell->GetWorld(), wallClock, notifications, game);
    try {
        shell->RunInteractive();
    } catch (const Ossel::StoryLoadError& e) {
        // Without its story there is nothing to play: say which file failed.
        Platform::Log::Error("{}", e.what());
        Platform::ShowErrorBox("Ossel", e.what());
        return 3;
    }
    return 0;
}
