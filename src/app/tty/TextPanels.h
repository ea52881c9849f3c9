#pragma once

// The panels the managers show by name, in words: the start-up screens
// (which lead straight into the chat of the current look), the ending and
// its card, the credits, the cutscene's magic circle (taps are Enter), and
// the storage and save notices. They are registered on the panel manager
// under the names the window's panels have, so the managers' calls (show
// "EndingPanel", start the cutscene, play the credits) reach them unchanged.

#include "app/tty/TextChat.h"
#include "ui/UIMaster.h"

namespace Ossel::Tty {

// Registers the text panels on the panel manager; `chat` outlives them.
void RegisterTextPanels(UIMaster& panels, TextChat& chat);

// A text without the rich-text tags of the window ("<size=44>", "<b>").
std::string WithoutTags(const std::string& text);

} // namespace Ossel::Tty
