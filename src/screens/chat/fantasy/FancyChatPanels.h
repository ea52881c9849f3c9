#pragma once

// The fantasy message list and its header, registered with the panel
// manager under their names.

#include "ui/UIMaster.h"

namespace Ossel {

void RegisterFancyChatPanels(UIMaster& panels);

} // namespace Ossel
