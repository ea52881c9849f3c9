#pragma once

// Wires the panel manager into the game: its world and template loader, the
// panel classes this layer provides (the save-error and language panels),
// and the start-up and relaunch hooks the runtime calls. The game calls this
// once, before the start-up object runs; the world must outlive the game.

#include "ui/UIMaster.h"

namespace Ossel {

void InstallPanelManager(Platform::World& world, UIMaster::TemplateLoader loader);

} // namespace Ossel
