#pragma once

// The settings sheet, the help panel and the confirmation panel, registered with the panel manager under their names.

#include "ui/UIMaster.h"

namespace Ossel {

void RegisterSettingsPanels(UIMaster& panels);

} // namespace Ossel
