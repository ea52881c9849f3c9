#pragma once

// The world: every scene object of the running game, the routines, the
// frame's time values and the scenes. One per game (tests make their own).
// The frame driver runs a frame as:
//
//   BeginFrame(frame durations)
//   RunStartPass()       Start of the components enabled since the last pass
//   RunFixedStep()       zero or more times (FixedUpdate of the components)
//   RunUpdate()          update hooks (asynchronous loads), Start of new
//                        components, Update of every enabled component of an
//                        active object in creation order, then the routines
//   RunLateUpdate()      LateUpdate
//   ... rendering ...
//   RunEndOfFrame()      EndOfFrame routines, then the memory of destroyed
//                        objects and components is released
//
// Components added during RunUpdate are first updated in the next frame,
// after their Start.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/frame/FrameTime.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    // Destroys every object (OnDisable / OnDestroy run) and every routine.
    ~World();

    // Creates an active object named `name`, as the last child of `parent`
    // (null: a new root of the current scene; a parent being destroyed is
    // logged and also gives a root).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Requests destruction of `object` and its subtree: references go null and
    // OnDisable / OnDestroy run now; memory goes at the end of the frame.
    void Destroy(GameObject& object);
    // Requests destruction of one component (same timing as objects).
    void Destroy(Component& component);

    // Root objects in order (live ones only).
    std::vector<GameObject*> Roots() const;
    // Finds an object by name, or by a path whose first part names a root
    // ("UI/ScrollerPanel"). A plain name looks through every active object,
    // roots first, depth first. Destroyed objects are never found.
    GameObject* Find(std::string_view nameOrPath) const;
    // Objects alive (not marked for destruction).
    std::size_t ObjectCount() const;

    const FrameTime& Time() const { return m_Time; }
    // For the frame driver: the values of the frame about to run.
    FrameTime& MutableTime() { return m_Time; }

    RoutineRunner& Routines() { return m_Routines; }
    SceneManager& Scenes() { return m_Scenes; }

    // Runs `hook` at the start of every RunUpdate (before Start and Update)
    // while the connection lives; loaders complete their requests there.
    [[nodiscard]] Connection AddUpdateHook(std::function<void()> hook);

    // Frame phases, in the order above (called by the frame driver).
    void BeginFrame(double unscaledDelta, double scaledDelta);
    void RunStartPass();
    void RunFixedStep();
    void RunUpdate();
    void RunLateUpdate();
    void RunEndOfFrame();

    // Sends focus and visibility changes and the quit notice to the components.
    void NotifyFocus(bool focused);
    void NotifyVisibility(bool visible);
    void NotifyQuit();

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    void RegisterComponent(Component& component);
    void QueueStart(Component& component);
    void MarkDestroyed(GameObject& object);
    void ReleaseDestroyed();
    template <class Fn> void ForEachLiveComponent(Fn&& fn);

    FrameTime m_Time;
    RoutineRunner m_Routines{m_Time};
    SceneManager m_Scenes{*this};
    Signal<> m_UpdateHooks;
    std::vector<std::unique_ptr<GameObject>> m_Objects;
    std::vector<GameObject*> m_Roots;
    std::vector<Component*> m_Components;
    std::vector<Component*> m_PendingStart;
    std::vector<std::unique_ptr<Component>> m_DeadComponents;
    bool m_HasDestroyed = false;
    bool m_TearingDown = false;
};

} // namespace Platform
