#pragma once

// A weak reference to a scene object or component. It reads as null once the
// target is destroyed (from the moment Destroy is requested, not only when the
// memory goes away), so a manager can hold a panel and notice that a scene
// load took it away: `if (auto* panel = ref.Get()) ...`.

#include <memory>

namespace Platform {

// The liveness token every referable object owns; references watch it.
using LifeToken = std::shared_ptr<const bool>;

template <class T> class Ref {
public:
    Ref() = default;
    // Refers to `target` (may be null). T must expose `WeakLifeToken()`.
    Ref(T* target) // NOLINT(google-explicit-constructor): a reference reads like a pointer
        : m_Target(target), m_Alive(target != nullptr ? target->WeakLifeToken() : std::weak_ptr<const bool>{})
    {
    }
    template <class U>
    Ref(const Ref<U>& other) // NOLINT(google-explicit-constructor)
        : m_Target(other.Get()), m_Alive(m_Target != nullptr ? m_Target->WeakLifeToken() : std::weak_ptr<const bool>{})
    {
    }

    // The target, or null when it is gone.
    T* Get() const { return m_Alive.expired() ? nullptr : m_Target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref{}; }

private:
    T* m_Target = nullptr;
    std::weak_ptr<const bool> m_Alive;
};

} // namespace Platform
