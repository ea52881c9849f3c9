/*
 * Registers SearchUI with the panel manager as the search panel's class.
 */
#include "screens/chat/SearchPanels.h"

#include "screens/chat/SearchUI.h"
#include "ui/UINameConfig.h"

namespace Ossel {

void RegisterSearchPanels(UIMaster& panels) { panels.RegisterPanel<SearchUI>(UINameConfig::SearchPanel); }

} // namespace Ossel
