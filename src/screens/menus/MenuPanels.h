#pragma once

// The start-up, title, transition and ending panels, registered with the
// panel manager under their names; also the two chat scenes they load.

#include "ui/UIMaster.h"

namespace Ossel {

void RegisterMenuPanels(UIMaster& panels);

} // namespace Ossel
