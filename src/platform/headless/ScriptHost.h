#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/input/InputEvent.h"

namespace Platform {

class GameObject;
class World;

// What the script player drives: the running game seen from the platform.
// The game executable implements it over the window, the frame driver, the
// event system and the renderer; the runtime extends it (panels, game state in
// dumps, relaunch).
class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    virtual World& GetWorld() = 0;
    // Runs one frame of `seconds` (input dispatched, fixed steps, update, render).
    virtual void RunFrame(double seconds) = 0;
    // Runs `seconds` of frames; a host may take longer steps while nothing moves.
    virtual void RunSeconds(double seconds);
    // Hands an input event to the event system now.
    virtual void Deliver(const InputEvent& event) = 0;
    // Writes what the window shows as PNG; false with `error` set on failure.
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
    // Focus changes as the platform reports them.
    virtual void SetFocus(bool focused) = 0;
    // The window minimised (false) and shown again (true), as the platform reports it.
    virtual void SetVisible(bool visible) = 0;
    // Moves the virtual wall clock forward.
    virtual void MoveWallClock(double seconds) = 0;
    // Quits as the player does: the game saves and lets its storage go.
    virtual void Quit();
    // Quits as the platform does and starts the game again on the same storage.
    virtual bool Relaunch(std::string& error);
    // The open panel of that name (default: an object of that name in the world).
    virtual GameObject* FindPanel(const std::string& name);
    // Adds the game's state to a dump (scene and objects are already there).
    virtual void AddDumpFields(nlohmann::ordered_json& dump);
    // Frames run so far.
    virtual long long FrameCount() const = 0;
};

} // namespace Platform
