#pragma once

// GameContext: what one game run shares beside its one-instance managers:
// the upper layers' hooks, the panel host, the scene being shown, whether
// the managers started, the save manager and the managers' routine runner.
// The game session builds one and a relaunch destroys it with the session,
// so the next run starts from a fresh one instead of from a list of resets.
// Code without a session (tools, tests) shares one that lives for the
// process. The one constructed last is current until it goes.

#include "runtime/core/ManagerHooks.h"

#include <functional>
#include <string>
#include <vector>

namespace Ossel {

class IPanelHost;
class ManagerRunner;
class SaveLoadGame;

class GameContext {
public:
    GameContext();
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The current context (see the type's description).
    static GameContext& Current();
    // Runs `visit` on every context alive, for an object that goes and must
    // leave none pointing at it (it may go after the context it joined).
    static void ForEachLive(const std::function<void(GameContext&)>& visit);

    ManagerHooks Hooks;
    // The panel host set by the panel manager, or else the provider's.
    IPanelHost* PanelHost = nullptr;
    std::function<IPanelHost*()> PanelHostProvider;
    // The active scene and the seconds of frames since it loaded.
    std::string ActiveScene;
    float SecondsSinceSceneLoad = 0.0f;
    // The managers were started (GameMaster::InitScrollScene).
    bool ManagersStarted = false;
    // The first save manager created in this run.
    SaveLoadGame* Saves = nullptr;
    // The managers' runners, the last built in use (see ManagerRunner).
    std::vector<ManagerRunner*> Runners;
};

} // namespace Ossel
