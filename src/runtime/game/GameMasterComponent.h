#pragma once

// GameMasterComponent: the start-up object on its scene object. Created on
// an object kept across scene loads, it runs the start-up when the object
// wakes, ticks the game clock every fixed step, advances the managers every
// frame and passes focus, visibility and quit on. Scene loads of the world are reported
// to the scene tracker, and the game clock's TimeScale is the world's.

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "runtime/game/GameMaster.h"

namespace Ossel {

class GameMasterComponent : public Platform::Component {
public:
    GameMaster& Game() { return m_Game; }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationVisible(bool visible) override;
    void OnApplicationQuit() override;

private:
    GameMaster m_Game;
    Platform::Connection m_SceneLoaded;
};

} // namespace Ossel
