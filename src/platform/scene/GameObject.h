#pragma once

// A scene object: a named node of the scene tree with an active flag, an
// ordered list of children, a rectangle transform and components. Objects
// are created and owned by a World (World::CreateObject) and destroyed
// through World::Destroy; a destroyed object reads as null to every Ref at
// once, its components get OnDisable / OnDestroy at once, and its memory
// goes at the end of the frame so that raw pointers held by the running code
// stay valid until then.
//
// Activation: an object is active in the hierarchy when it and all its
// ancestors are active. Changing that runs the components' Awake / OnEnable
// or OnDisable, parents before children.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace Platform {

class World;

class GameObject {
public:
    // Use World::CreateObject; public only for the world's container.
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    World& GetWorld() const { return *m_World; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    // The object's own active flag.
    bool ActiveSelf() const { return m_ActiveSelf; }
    // Active and every ancestor active.
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    // Sets the own flag; runs the activation hooks of this subtree when its
    // state in the hierarchy changes.
    void SetActive(bool active);

    // The parent, or null for a root object.
    GameObject* Parent() const { return m_Parent; }
    // Moves this object under `parent` (null: becomes a root), as the last
    // child, keeping its local layout values. Refused (logged) when `parent`
    // is this object or one of its descendants, or is being destroyed.
    void SetParent(GameObject* parent);
    const std::vector<GameObject*>& Children() const { return m_Children; }
    std::size_t ChildCount() const { return m_Children.size(); }
    // The child at `index`, or null when out of range.
    GameObject* Child(std::size_t index) const;
    // Position among the parent's children (or among the roots).
    std::size_t SiblingIndex() const;
    // Moves to `index` among its siblings (clamped to the last position).
    void SetSiblingIndex(std::size_t index);
    // Moves to the front (drawn first, under its siblings).
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Moves to the end (drawn last, above its siblings).
    void SetAsLastSibling();
    // Finds a descendant by a "/"-separated path of child names ("Bubble/Text"),
    // first match at each level, inactive children included; null when absent.
    GameObject* Find(std::string_view path) const;

    RectTransform& Transform() { return m_Transform; }
    const RectTransform& Transform() const { return m_Transform; }

    // Creates a component of type T on this object, owned by the object. Its
    // Awake and OnEnable run at once when the object is active in the hierarchy.
    template <class T, class... Args> T& AddComponent(Args&&... args);
    // The first component of type T (or derived from it) on this object, or null.
    template <class T> T* GetComponent() const;
    // Every component of type T on this object.
    template <class T> std::vector<T*> GetComponents() const;
    // The first T on this object or its descendants (depth first); inactive
    // objects are skipped unless `includeInactive`.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    // Every T on this object and its descendants, depth first.
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The first T on this object or an ancestor, or null.
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // Keeps this object's root (and everything under it) across scene loads.
    void KeepAcrossSceneLoads();
    bool IsKeptAcrossSceneLoads() const;

    // Destruction was requested.
    bool IsDestroyed() const { return m_Destroyed; }
    // For Ref<T>.
    std::weak_ptr<const bool> WeakLifeToken() const { return m_Life; }

private:
    friend class World;
    friend class Component;

    void AttachComponent(std::unique_ptr<Component> component);
    void PropagateActivation(bool parentActive);
    void DetachFromParent();
    std::vector<GameObject*>& SiblingList() const;

    World* m_World;
    std::string m_Name;
    GameObject* m_Parent = nullptr;
    std::vector<GameObject*> m_Children;
    RectTransform m_Transform{*this};
    std::vector<std::unique_ptr<Component>> m_Components;
    LifeToken m_Life = std::make_shared<const bool>(true);
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Kept = false;
    bool m_Destroyed = false;
};

template <class T, class... Args> T& GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "components derive from Platform::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component));
    return ref;
}

template <class T> T* GameObject::GetComponent() const
{
    for (const auto& c : m_Components) {
        if (c->m_Destroyed) {
            continue;
        }
        if (auto* typed = dynamic_cast<T*>(c.get())) {
            return typed;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& c : m_Components) {
        if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->m_Destroyed) {
            found.push_back(typed);
        }
    }
    return found;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !m_ActiveInHierarchy) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const GameObject* child : m_Children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    if (!includeInactive && !m_ActiveInHierarchy) {
        return found;
    }
    for (T* own : GetComponents<T>()) {
        found.push_back(own);
    }
    for (const GameObject* child : m_Children) {
        for (T* inner : child->GetComponentsInChildren<T>(includeInactive)) {
            found.push_back(inner);
        }
    }
    return found;
}

template <class T> T* GameObject::GetComponentInParent() const
{
    for (const GameObject* o = this; o != nullptr; o = o->m_Parent) {
        if (T* found = o->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return m_Object->GetComponent<T>(); }

} // namespace Platform
