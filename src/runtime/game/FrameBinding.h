#pragma once

// FrameBinding: plugs the start-up object into the platform's frame driver.
// Fixed steps tick the game clock, frames advance the managers' routines,
// focus and quit reach the start-up object, scene loads are tracked, and the
// game clock's TimeScale is the driver's time scale. The connections end
// with this object.

#include "platform/frame/FrameDriver.h"
#include "platform/scene/World.h"
#include "runtime/game/GameMaster.h"

#include <vector>

namespace Ossel {

class FrameBinding {
public:
    // Both must outlive this object. Requests the start-up object's frame rate.
    FrameBinding(Platform::FrameDriver& driver, GameMaster& game);

private:
    std::vector<Platform::Connection> m_Connections;
};

} // namespace Ossel
