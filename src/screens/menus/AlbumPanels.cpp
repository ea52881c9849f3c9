/*
 * Ties three panel names to their classes in the panel manager, so that other screens can open
 * them by name alone.
 */
#include "screens/menus/AlbumPanels.h"

#include "runtime/core/UINameConfig.h"
#include "screens/menus/AlbumUI.h"
#include "screens/menus/BookmarkUI.h"
#include "screens/menus/EnlargeCGUI.h"

namespace Ossel {

void RegisterAlbumPanels(UIMaster& panels)
{
    panels.RegisterPanel<AlbumUI>(UINameConfig::AlbumPanel);
    panels.RegisterPanel<EnlargeCGUI>(UINameConfig::EnlargeCGUI);
    panels.RegisterPanel<BookmarkUI>(UINameConfig::BookmarkPanel);
}

} // namespace Ossel
