/*
 * Maintains the object tree and tells components when their effective activity changes. SetActive
 * and SetParent recompute that activity through PropagateActivation, which calls the object's
 * components first and then descends to its children. Objects without a parent sit in the world's
 * m_Roots, and SiblingList hides that difference from the ordering code.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/scene/World.h"

namespace Platform {

GameObject::GameObject(World& world, std::string name) : m_World(&world), m_Name(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active)
{
    if (m_ActiveSelf == active) {
        return;
    }
    m_ActiveSelf = active;
    if (m_Destroyed) {
        return;
    }
    PropagateActivation(m_Parent == nullptr || m_Parent->m_ActiveInHierarchy);
}

void GameObject::PropagateActivation(bool parentActive)
{
    const bool now = parentActive && m_ActiveSelf && !m_Destroyed;
    // An unchanged object ends the descent: a child switched off itself stays inactive when its
    // parent wakes, and nothing below it needs a visit.
    if (now == m_ActiveInHierarchy) {
        return;
    }
    m_ActiveInHierarchy = now;
    // Callbacks may add components, children or flip flags again: walk by index
    // and let each step re-check the state it acts on.
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component& c = *m_Components[i];
        if (m_ActiveInHierarchy) {
            c.HandleActivated();
        } else {
            c.HandleDeactivated();
        }
        // A callback flipped the state, and the nested call already did the walk for the new one,
        // so this older walk stops.
        if (m_ActiveInHierarchy != now) {
            return;
        }
    }
    for (std::size_t i = 0; i < m_Children.size(); ++i) {
        m_Children[i]->PropagateActivation(m_ActiveInHierarchy);
    }
}

std::vector<GameObject*>& GameObject::SiblingList() const
{
    return m_Parent != nullptr ? m_Parent->m_Children : m_World->m_Roots;
}

void GameObject::DetachFromParent()
{
    // Looked up before m_Parent is cleared, since the parent decides which list it is.
    auto& siblings = SiblingList();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_Parent = nullptr;
}

void GameObject::SetParent(GameObject* parent)
{
    if (parent == m_Parent) {
        return;
    }
    // With A above B above C, A.SetParent(C) climbs C, B, A and is refused; a cycle would make the
    // walks to the root endless.
    for (const GameObject* p = parent; p != nullptr; p = p->m_Parent) {
        if (p == this) {
            Log::Error("Cannot parent \"{}\" under itself or its own descendant \"{}\"", m_Name, parent->m_Name);
            return;
        }
    }
    if (parent != nullptr && parent->m_Destroyed) {
        Log::Error("Cannot parent \"{}\" under \"{}\", which is being destroyed", m_Name, parent->m_Name);
        return;
    }
    DetachFromParent();
    m_Parent = parent;
    SiblingList().push_back(this);
    if (parent != nullptr) {
        // The flag is read only from a root, so it is dropped here and does not return if the
        // object is detached again.
        m_Kept = false;
    }
    PropagateActivation(parent == nullptr || parent->m_ActiveInHierarchy);
}

GameObject* GameObject::Child(std::size_t index) const
{
    return index < m_Children.size() ? m_Children[index] : nullptr;
}

std::size_t GameObject::SiblingIndex() const
{
    const auto& siblings = SiblingList();
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(std::size_t index)
{
    auto& siblings = SiblingList();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Positions count after the removal: in [A, B, C], moving A to 1 gives [B, A, C], and 9 is
    // clamped to 2, the end.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(SiblingList().size()); }

GameObject* GameObject::Find(std::string_view path) const
{
    const GameObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const GameObject* child : current->m_Children) {
            // The first match is taken without backtracking, so of two children with one name only
            // the first is searched further. Inactive children match too.
            if (!child->m_Destroyed && child->m_Name == name) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component)
{
    Component& c = *component;
    // Must precede the calls below: HandleActivated may run Awake at once, which can use the
    // object and its world.
    c.m_Object = this;
    m_Components.push_back(std::move(component));
    m_World->RegisterComponent(c);
    if (m_ActiveInHierarchy && !m_Destroyed) {
        c.HandleActivated();
    }
}

void GameObject::KeepAcrossSceneLoads()
{
    GameObject* root = this;
    while (root->m_Parent != nullptr) {
        root = root->m_Parent;
    }
    // Marking the root makes every object in its tree report as kept.
    root->m_Kept = true;
}

bool GameObject::IsKeptAcrossSceneLoads() const
{
    const GameObject* root = this;
    while (root->m_Parent != nullptr) {
        root = root->m_Parent;
    }
    return root->m_Kept;
}

} // namespace Platform
