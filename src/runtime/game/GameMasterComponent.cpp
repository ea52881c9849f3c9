/*
 * Passes the scene object's callbacks on to the GameMaster it holds and copies the game clock's
 * time scale into the world's time.
 */
#include "runtime/game/GameMasterComponent.h"

#include "platform/scene/World.h"
#include "runtime/core/SceneTracker.h"
#include "runtime/time/TimeMaster.h"

#include <cmath>

namespace Ossel {

void GameMasterComponent::Awake()
{
    Object().KeepAcrossSceneLoads();
    // Connected before Create, so scene loads reported during start-up are tracked too.
    m_SceneLoaded =
        GetWorld().Scenes().SceneLoaded().Connect([](const std::string& name) { SceneTracker::SceneLoaded(name); });
    m_Game.Create();
}

void GameMasterComponent::FixedUpdate() { m_Game.FixedUpdate(static_cast<float>(GetWorld().Time().fixedDeltaTime)); }

void GameMasterComponent::Update()
{
    auto& time = GetWorld().MutableTime();
    m_Game.Update(static_cast<float>(time.deltaTime));
    // A NaN, infinite or negative scale is not copied, and the world keeps its previous one; 0 is
    // accepted. The check follows m_Game.Update, so a change made in this frame is applied at
    // once.
    if (auto* clock = TimeMaster::Existing();
        clock != nullptr && std::isfinite(clock->TimeScale) && clock->TimeScale >= 0.0f) {
        time.timeScale = clock->TimeScale;
    }
}

void GameMasterComponent::OnApplicationFocus(bool focused) { m_Game.OnApplicationFocus(focused); }

void GameMasterComponent::OnApplicationVisible(bool visible) { m_Game.OnApplicationVisible(visible); }

void GameMasterComponent::OnApplicationQuit() { m_Game.OnApplicationQuit(); }

} // namespace Ossel
