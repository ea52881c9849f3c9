#pragma once

#include <string>

namespace Platform {

// Shows a blocking error dialog with `text` (the reason the game cannot go
// on) when a display is there; without one it does nothing, since the caller
// has logged the reason already.
void ShowErrorBox(const std::string& title, const std::string& text);

} // namespace Platform
