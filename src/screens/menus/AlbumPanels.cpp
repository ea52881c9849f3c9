#include "screens/menus/AlbumPanels.h"

namespace Ossel {

void RegisterAlbumPanels(UIMaster& /*panels*/)
{
}

} // namespace Ossel
