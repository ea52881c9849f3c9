/*
 * Holds one process-wide copy of the services; a later Set shows through references Get already
 * gave out.
 */
#include "runtime/core/PlatformServices.h"

namespace Ossel {

namespace {
PlatformServices& Current()
{
    static PlatformServices services;
    return services;
}
} // namespace

void PlatformServices::Set(const PlatformServices& services) { Current() = services; }

PlatformServices& PlatformServices::Get() { return Current(); }

} // namespace Ossel
