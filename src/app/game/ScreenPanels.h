#pragma once

// Every screen's panel classes, for the panel manager of the game.

#include "ui/UIMaster.h"

namespace Ossel {

void RegisterScreenPanels(UIMaster& panels);

} // namespace Ossel
