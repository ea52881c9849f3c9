#pragma once

// SceneTracker: which scene is active and how long ago it was loaded. The
// scene loader reports each load; the frame driver advances the time. Both
// are kept in the game context.

#include <string>

namespace Ossel {

class SceneTracker {
public:
    static constexpr const char* ScrollScene = "ScrollScene";
    static constexpr const char* FancyScene = "FancyScene";

    // A scene finished loading.
    static void SceneLoaded(const std::string& name);
    // Seconds of frames since the last load.
    static void Advance(float dt);
    static const std::string& ActiveScene();
    static float SecondsSinceLoad();
};

} // namespace Ossel
