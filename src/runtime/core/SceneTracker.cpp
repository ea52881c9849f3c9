#include "runtime/core/SceneTracker.h"

namespace Ossel {

namespace {
struct SceneState {
    std::string Active;
    float SinceLoad = 0.0f;
};
SceneState& Current()
{
    static SceneState state;
    return state;
}
} // namespace

void SceneTracker::SceneLoaded(const std::string& name)
{
    Current().Active = name;
    Current().SinceLoad = 0.0f;
}

void SceneTracker::Advance(float dt) { Current().SinceLoad += dt; }

const std::string& SceneTracker::ActiveScene() { return Current().Active; }

float SceneTracker::SecondsSinceLoad() { return Current().SinceLoad; }

} // namespace Ossel
