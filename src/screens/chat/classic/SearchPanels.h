#pragma once

// The message search, registered with the panel manager under its name.

#include "ui/UIMaster.h"

namespace Ossel {

void RegisterSearchPanels(UIMaster& panels);

} // namespace Ossel
