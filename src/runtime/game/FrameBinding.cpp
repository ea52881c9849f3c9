/*
 * Connects the frame driver's signals to one GameMaster and copies the game clock's time scale
 * back to the driver after each frame.
 */
#include "runtime/game/FrameBinding.h"

#include "runtime/core/SceneTracker.h"
#include "runtime/time/TimeMaster.h"

namespace Ossel {

FrameBinding::FrameBinding(Platform::FrameDriver& driver, GameMaster& game)
{
    driver.SetTargetFrameRate(game.TargetFrameRate);
    m_Connections.push_back(
        driver.OnFixedStep([&game](double step) { game.FixedUpdate(static_cast<float>(step)); }));
    m_Connections.push_back(driver.OnFrame([&game, &driver](double dt) {
        game.Update(static_cast<float>(dt));
        // Read after game.Update, so a scale changed during this frame reaches the driver in the
        // same frame. The driver is set only when the value differs, and keeps its own scale while
        // no clock exists.
        if (auto* clock = TimeMaster::Existing(); clock != nullptr && clock->TimeScale != driver.TimeScale()) {
            driver.SetTimeScale(clock->TimeScale);
        }
    }));
    m_Connections.push_back(driver.OnFocusChanged([&game](bool focused) { game.OnApplicationFocus(focused); }));
    m_Connections.push_back(driver.OnQuit([&game] { game.OnApplicationQuit(); }));
    m_Connections.push_back(
        driver.GetWorld().Scenes().SceneLoaded().Connect([](const std::string& name) { SceneTracker::SceneLoaded(name); }));
}

} // namespace Ossel
