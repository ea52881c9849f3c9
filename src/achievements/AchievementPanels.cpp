#include "achievements/AchievementPanels.h"

namespace Ossel {

void RegisterAchievementPanels(UIMaster& /*panels*/)
{
}

} // namespace Ossel
