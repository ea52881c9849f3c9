#include "runtime/core/ManagerHooks.h"

namespace Ossel {

ManagerHooks& ManagerHooks::Get()
{
    static ManagerHooks hooks;
    return hooks;
}

} // namespace Ossel
