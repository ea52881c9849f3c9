#pragma once

// The magic-circle cutscene and the black screen, registered with the panel manager under their names.

#include "ui/UIMaster.h"

namespace Ossel {

void RegisterCutscenePanels(UIMaster& panels);

} // namespace Ossel
