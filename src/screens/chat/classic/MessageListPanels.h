#pragma once

// The classic message list, the chat header and the in-app banners,
// registered with the panel manager under their names.

#include "ui/UIMaster.h"

namespace Ossel {

void RegisterMessageListPanels(UIMaster& panels);

} // namespace Ossel
