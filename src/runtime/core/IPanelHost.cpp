#include "runtime/core/IPanelHost.h"

namespace Ossel {

namespace {
IPanelHost* g_Host = nullptr;
}

IPanelHost* IPanelHost::Current() { return g_Host; }

void IPanelHost::SetCurrent(IPanelHost* host) { g_Host = host; }

} // namespace Ossel
