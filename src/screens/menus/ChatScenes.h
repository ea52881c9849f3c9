#pragma once

// ChatScenes: the two scenes of the chat, "ScrollScene" (classic look) and
// "FancyScene" (fantasy look, once the story is past the cutscene). The
// scenes themselves hold nothing: the chat's panels live under the canvas
// root "UI", which is kept across scene loads, and are opened once the scene
// has loaded. Leaving the title screen enters the scene of the current look.

#include "platform/scene/World.h"
#include "runtime/core/SceneTracker.h"

#include <span>
#include <string>

namespace Ossel {

class ChatScenes {
public:
    static constexpr const char* Classic = SceneTracker::ScrollScene;
    static constexpr const char* Fancy = SceneTracker::FancyScene;

    // Makes both scenes known to the world, unless something registered
    // them already.
    static void Register(Platform::World& world);

    // The story's global variable "1" is true (the player is past the
    // cutscene).
    static bool PastCutscene();

    // Stores "endchapter" (1 for the fantasy look, 0 for the classic one),
    // loads the scene of the current look asynchronously and, once it has
    // loaded, sets the story driver's end-chapter flag, opens the look's
    // panels in order and restarts the game clock. The fantasy look also
    // reports the first achievement.
    static void Enter(Platform::World& world);

    // The panels each look opens, in opening order.
    static std::span<const char* const> ClassicPanels();
    static std::span<const char* const> FancyPanels();
};

} // namespace Ossel
