#pragma once

// The album, the picture viewer and the bookmarks, registered with the panel manager under their names.

#include "ui/UIMaster.h"

namespace Ossel {

void RegisterAlbumPanels(UIMaster& panels);

} // namespace Ossel
