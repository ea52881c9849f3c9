#include "screens/chat/classic/SearchPanels.h"

#include "screens/chat/classic/SearchUI.h"
#include "ui/UINameConfig.h"

namespace Ossel {

void RegisterSearchPanels(UIMaster& panels) { panels.RegisterPanel<SearchUI>(UINameConfig::SearchPanel); }

} // namespace Ossel
