#include "runtime/core/IPanelHost.h"

namespace Ossel {

namespace {
IPanelHost* g_Host = nullptr;
std::function<IPanelHost*()> g_Provider;
} // namespace

IPanelHost* IPanelHost::Current()
{
    if (g_Host == nullptr && g_Provider) {
        return g_Provider();
    }
    return g_Host;
}

void IPanelHost::SetProvider(std::function<IPanelHost*()> provider) { g_Provider = std::move(provider); }

void IPanelHost::SetCurrent(IPanelHost* host) { g_Host = host; }

} // namespace Ossel
