/*
 * Fallbacks for a host that does not override them: time runs in frames of at most 1/60 s, and
 * quitting and panel lookup go to the world.
 */
#include "platform/headless/ScriptHost.h"

#include "platform/core/QuitSignals.h"
#include "platform/scene/World.h"

namespace Platform {

void ScriptHost::RunSeconds(double seconds)
{
    const double frame = 1.0 / 60.0;
    // The tolerance keeps what rounding leaves after the subtractions from running one more,
    // nearly empty frame.
    while (seconds > 1e-9 && !QuitSignals::Raised()) {
        const double step = seconds < frame ? seconds : frame;
        RunFrame(step);
        seconds -= step;
    }
}

void ScriptHost::Quit() { GetWorld().NotifyQuit(); }

bool ScriptHost::Relaunch(std::string& error)
{
    error = "relaunch is not available in this build";
    return false;
}

GameObject* ScriptHost::FindPanel(const std::string& name) { return GetWorld().Find(name); }

void ScriptHost::AddDumpFields(nlohmann::ordered_json&) {}

} // namespace Platform
