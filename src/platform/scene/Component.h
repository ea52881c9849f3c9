#pragma once

// The base of every behaviour attached to a scene object (panels, managers,
// widgets). A component is created by GameObject::AddComponent and owned by
// its object. The world calls its hooks in this order:
//
//   Awake        once, when the object is first active in the hierarchy
//                (at once if it already is; a component added to an inactive
//                object waits for the activation); called even when the
//                component itself is disabled
//   OnEnable     each time it becomes enabled while its object is active
//   Start        once, before its first Update (in the next frame's start
//                pass), only while enabled
//   FixedUpdate  every fixed step, Update every frame, LateUpdate after the
//                frame's routines, while enabled and active
//   OnDisable    each time it stops being enabled-and-active (also before
//                destruction)
//   OnDestroy    once, when destroyed, if Awake ran
//
// OnApplicationFocus, OnApplicationVisible (the window minimised or hidden,
// and shown again) and OnApplicationQuit reach every enabled component of
// an active object. Routines started here belong to this component: they
// stop when its object becomes inactive or when it is destroyed, as well as
// through StopRoutine / StopAllRoutines (disabling only the component, as
// its own enabled flag, leaves them running).

#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace Platform {

class GameObject;
class RectTransform;
class World;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // The object this component is attached to.
    GameObject& Object() const { return *m_Object; }
    // The object's rectangle transform.
    RectTransform& Transform() const;
    // The world the object lives in.
    World& GetWorld() const;

    // The component's own enabled flag (default true).
    bool Enabled() const { return m_Enabled; }
    // Enables or disables the component; OnEnable / OnDisable follow when the
    // object is active in the hierarchy.
    void SetEnabled(bool enabled);
    // Enabled and the object is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Destruction was requested (the component reads as gone to references).
    bool IsDestroyed() const { return m_Destroyed; }

    // Another component on the same object, or null.
    template <class T> T* GetComponent() const;

    // Starts `routine` on this component: it runs at once up to its first wait
    // and then advances with the frames. Refused (logged, empty handle) when
    // the object is inactive or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    // Stops one routine of this component; harmless when it already ended.
    void StopRoutine(const RoutineHandle& handle);
    // Stops every routine of this component.
    void StopAllRoutines();

    // For Ref<T>.
    std::weak_ptr<const bool> WeakLifeToken() const { return m_Life; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationVisible(bool /*visible*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    friend class RoutineRunner;

    // Awake if due, then OnEnable if due; called when the object becomes active.
    void HandleActivated();
    // OnDisable if it was enabled, and stops the routines; the object went inactive.
    void HandleDeactivated();
    void EnableIfDue();
    void DisableIfDue();

    GameObject* m_Object = nullptr;
    LifeToken m_Life = std::make_shared<const bool>(true);
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_OnEnableCalled = false;
    bool m_Started = false;
    bool m_StartQueued = false;
    bool m_Destroyed = false;
    int m_RoutineCount = 0;
};

} // namespace Platform

// GameObject.h defines the component templates that need a complete GameObject.
#include "platform/scene/GameObject.h"
