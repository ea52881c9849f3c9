#pragma once

// The achievement list, the unlock pop-up and the sign-in notice, registered
// with the panel manager under their names; also starts the achievement rules
// for the panel manager's lifetime.

#include "ui/UIMaster.h"

namespace Ossel {

void RegisterAchievementPanels(UIMaster& panels);

} // namespace Ossel
