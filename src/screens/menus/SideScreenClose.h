#pragma once

// The way the album and the bookmarks leave: the panel plays its closing
// clip "AlbumClose" and is hidden a second later. A panel without the clip
// is hidden after the same second.

#include "platform/routine/Routine.h"
#include "ui/BaseUI.h"

namespace Ossel {

inline constexpr float SideScreenCloseSeconds = 1.0f;

// Cross-fades "AlbumClose" on the panel's object, waits, hides the panel.
// Runs as a routine of the panel.
Platform::Routine CloseSideScreen(BaseUI& panel);
// Undoes what the closing clip left behind, for the next show.
void ResetSideScreen(BaseUI& panel);

} // namespace Ossel
