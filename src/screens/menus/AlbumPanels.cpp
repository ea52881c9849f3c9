#include "screens/menus/AlbumPanels.h"

#include "screens/menus/AlbumUI.h"
#include "screens/menus/BookmarkUI.h"
#include "screens/menus/EnlargeCGUI.h"
#include "ui/UINameConfig.h"

namespace Ossel {

void RegisterAlbumPanels(UIMaster& panels)
{
    panels.RegisterPanel<AlbumUI>(UINameConfig::AlbumPanel);
    panels.RegisterPanel<EnlargeCGUI>(UINameConfig::EnlargeCGUI);
    panels.RegisterPanel<BookmarkUI>(UINameConfig::BookmarkPanel);
}

} // namespace Ossel
