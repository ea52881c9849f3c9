/*
 * Stores the active scene and its age in the current game context, where Advance adds up frame
 * times.
 */
#include "runtime/core/SceneTracker.h"

#include "runtime/core/GameContext.h"

namespace Ossel {

void SceneTracker::SceneLoaded(const std::string& name)
{
    auto& context = GameContext::Current();
    context.ActiveScene = name;
    // Loading the same scene again restarts the count too.
    context.SecondsSinceSceneLoad = 0.0f;
}

void SceneTracker::Advance(float dt) { GameContext::Current().SecondsSinceSceneLoad += dt; }

const std::string& SceneTracker::ActiveScene() { return GameContext::Current().ActiveScene; }

float SceneTracker::SecondsSinceLoad() { return GameContext::Current().SecondsSinceSceneLoad; }

} // namespace Ossel
