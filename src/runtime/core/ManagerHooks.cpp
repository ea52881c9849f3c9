/*
 * Gives callers a mutable reference into the current game context's hooks.
 */
#include "runtime/core/ManagerHooks.h"

#include "runtime/core/GameContext.h"

namespace Ossel {

ManagerHooks& ManagerHooks::Get() { return GameContext::Current().Hooks; }

} // namespace Ossel
