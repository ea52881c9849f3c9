#pragma once

// SingletonBase: the one-instance base of every manager.
//
// Each manager type T exists once per process lifetime and is reached through
// T::Instance(), which creates it on first use. Once an instance of T has been
// destroyed (shutdown), Instance() yields nullptr for the rest of that
// lifetime, so shutdown code that touches a manager never re-creates it.
//
// A lifetime ends with Shutdown() and a new one begins with Relaunch(): the
// headless player's "relaunch" step and the tests start the game anew inside
// one process that way.
//
// The managers are plain objects owned here, not components of scene
// objects: they hold no scene state, survive scene loads by construction, and
// are driven by the start-up object's component (GameMasterComponent).

#include <memory>

namespace Ossel {

template <class T> class SingletonBase {
public:
    SingletonBase() = default;
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;

    virtual ~SingletonBase()
    {
        s_Destroy = true;
        if (s_Instance == static_cast<void*>(this)) {
            s_Instance = nullptr;
        }
    }

    // The one instance, created on first use; nullptr once destroyed.
    static T* Instance()
    {
        if (s_Destroy) {
            return nullptr;
        }
        if (s_Instance == nullptr) {
            s_Owned = std::make_unique<T>();
            s_Instance = s_Owned.get();
        }
        return s_Instance;
    }

    // The instance if it exists, never creating one.
    static T* Existing() { return s_Destroy ? nullptr : s_Instance; }

    // Records this object as the instance. Managers that override it call the
    // base first and guard their own set-up with a flag of their own.
    virtual void Init()
    {
        if (s_Instance == nullptr) {
            s_Instance = static_cast<T*>(this);
        }
    }

    // Destroys the owned instance; from now on Instance() yields nullptr.
    static void Shutdown()
    {
        s_Destroy = true;
        s_Owned.reset();
        s_Instance = nullptr;
    }

    // Begins a new lifetime: drops any instance and allows creation again.
    static void Relaunch()
    {
        s_Owned.reset();
        s_Instance = nullptr;
        s_Destroy = false;
    }

    // Whether an instance of T was destroyed during this lifetime.
    static bool IsDestroyed() { return s_Destroy; }

private:
    static inline T* s_Instance = nullptr;
    static inline bool s_Destroy = false;
    static inline std::unique_ptr<T> s_Owned;
};

} // namespace Ossel
