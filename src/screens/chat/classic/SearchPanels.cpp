/*
 * Ties the search panel's name to SearchUI, so UIMaster can serve it by name.
 */
#include "screens/chat/classic/SearchPanels.h"

#include "runtime/core/UINameConfig.h"
#include "screens/chat/classic/SearchUI.h"

namespace Ossel {

void RegisterSearchPanels(UIMaster& panels) { panels.RegisterPanel<SearchUI>(UINameConfig::SearchPanel); }

} // namespace Ossel
