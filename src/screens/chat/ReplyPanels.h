#pragma once

// The input bar and the choice panels, registered with the panel manager
// under their names.

#include "ui/UIMaster.h"

namespace Ossel {

void RegisterReplyPanels(UIMaster& panels);

} // namespace Ossel
