#pragma once

// The fantasy message list, its header and the floating rune letters, registered with the panel manager under their names.

#include "ui/UIMaster.h"

namespace Ossel {

void RegisterFancyChatPanels(UIMaster& panels);

} // namespace Ossel
