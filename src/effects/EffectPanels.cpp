#include "effects/EffectPanels.h"

namespace Ossel {

void RegisterEffectPanels(UIMaster& /*panels*/)
{
}

} // namespace Ossel
