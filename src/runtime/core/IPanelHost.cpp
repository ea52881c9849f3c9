/*
 * Looks the panel host up in the current game context on every call.
 */
#include "runtime/core/IPanelHost.h"

#include "runtime/core/GameContext.h"

namespace Ossel {

IPanelHost* IPanelHost::Current()
{
    auto& context = GameContext::Current();
    // A host that was set wins; the provider's result is not stored here, so it runs again next
    // time.
    if (context.PanelHost == nullptr && context.PanelHostProvider) {
        return context.PanelHostProvider();
    }
    return context.PanelHost;
}

void IPanelHost::SetProvider(std::function<IPanelHost*()> provider)
{
    GameContext::Current().PanelHostProvider = std::move(provider);
}

void IPanelHost::SetCurrent(IPanelHost* host) { GameContext::Current().PanelHost = host; }

} // namespace Ossel
