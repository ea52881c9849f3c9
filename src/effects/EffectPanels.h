#pragma once

// The camera post effects and the fantasy background, registered with the panel manager (the background panel and the
// camera-effect hook).

#include "ui/UIMaster.h"

namespace Ossel {

void RegisterEffectPanels(UIMaster& panels);

} // namespace Ossel
