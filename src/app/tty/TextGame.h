#pragma once

// TextGame: `ossel --tty`, the game played in a terminal. The same session
// as the window (every manager, the same save files and preferences, the
// closed-app notifications) with the panels in words and no renderer: a
// frame loop on the platform's frame driver that waits on the terminal's
// input between frames, until the next frame is due.
//
// Closing counts as quitting, however it happens (/quit, the end of the
// input, the terminal hanging up, SIGTERM, Ctrl-C): the reply being typed
// is sent, the game saves and schedules its closed-app notifications as the
// window does on quit. On the virtual clock (a script's settings) time
// stands still between commands and moves only with /wait and /next, so a
// play replays exactly.

#include "runtime/language/SystemLanguage.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace Ossel::Tty {

struct TextGameOptions {
    std::filesystem::path Content;
    std::filesystem::path Storage;
    std::optional<SystemLanguage> Language;
    // The virtual wall clock's start; none: the real clock.
    std::optional<std::chrono::system_clock::time_point> VirtualStart;
    // Music and effects on the sound card; otherwise mixed silently.
    bool Sound = false;
};

// Plays until the player quits; the process's exit status.
int RunTextGame(const TextGameOptions& options);

} // namespace Ossel::Tty
