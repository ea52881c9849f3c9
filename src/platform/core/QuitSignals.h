#pragma once

// SIGTERM and SIGINT (a desktop logging out, `kill`, Ctrl+C) ask the game to
// quit as the player does: the loops see Raised() and leave through the same
// quit path as a closed window. Install() comes before SDL starts, so SDL
// does not take the signals over and turn them into events.

namespace Platform::QuitSignals {

void Install();
bool Raised();

} // namespace Platform::QuitSignals
