/*
 * Keeps the reduced-motion choice as 0 or 1 in the platform preferences, answering full motion and
 * storing nothing while no preferences exist.
 */
#include "ui/ReducedMotion.h"

#include "platform/log/Log.h"
#include "runtime/core/PlatformServices.h"

namespace Ossel {

bool ReducedMotion::On()
{
    auto* prefs = PlatformServices::Get().Preferences;
    if (prefs == nullptr) {
        return false;
    }
    const int value = prefs->GetInt(PrefKey, 0);
    if (value != 0 && value != 1) {
        // Static, so a bad stored value is reported once per run although On() is asked again at
        // each effect.
        static bool logged = false;
        if (!logged) {
            logged = true;
            Platform::Log::Warning("settings: {} is {}, not 0 or 1; motion stays full", PrefKey, value);
        }
        return false;
    }
    return value == 1;
}

void ReducedMotion::Set(bool reduced)
{
    auto* prefs = PlatformServices::Get().Preferences;
    if (prefs == nullptr) {
        return;
    }
    prefs->SetInt(PrefKey, reduced ? 1 : 0);
    // A failed save logs its reason; the choice holds for this run.
    prefs->Save();
}

} // namespace Ossel
