#pragma once

// Wires the panel manager into the game: its world and template loader, the
// panel classes this layer provides (the save-error and language panels),
// and the start-up and relaunch hooks the runtime calls. The game calls this
// once, before the start-up object runs; the world must outlive the game.

#include "ui/UIMaster.h"

#include <functional>

namespace Ossel {

// Registers the panel classes of the layers above this one (the screens).
// It runs each time the panel manager is set up, so a relaunched manager
// knows the same panels.
using PanelCatalogue = std::function<void(UIMaster&)>;

void InstallPanelManager(Platform::World& world, UIMaster::TemplateLoader loader, PanelCatalogue catalogue = {});

} // namespace Ossel
