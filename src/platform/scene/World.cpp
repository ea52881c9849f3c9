/*
 * Owns the scene objects and drives their components through the phases of a frame. Destruction
 * has two stages: Destroy flags things and runs their callbacks at once, while ReleaseDestroyed
 * frees the memory after the end-of-frame routines. Between the two, the lists still hold flagged
 * entries, so lookups test the flag and passes can go on using raw pointers. Components are queued
 * for Start, started by RunStartPass, and only then reached by the update passes.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace Platform {

World::World() = default;

World::~World()
{
    m_TearingDown = true;
    m_Routines.StopEverything();
    // Iterates over a copy, because Destroy detaches each root from the world's root list.
    const std::vector<GameObject*> roots = m_Roots;
    for (GameObject* root : roots) {
        Destroy(*root);
    }
    // Stops again what OnDisable or OnDestroy callbacks may have started, before the objects are
    // freed.
    m_Routines.StopEverything();
    ReleaseDestroyed();
}

GameObject& World::CreateObject(std::string name, GameObject* parent)
{
    m_Objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *m_Objects.back();
    if (parent != nullptr && parent->m_Destroyed) {
        Log::Warning("\"{}\" created as a root: its parent \"{}\" is being destroyed", object.m_Name, parent->m_Name);
        parent = nullptr;
    }
    if (parent != nullptr) {
        object.m_Parent = parent;
        parent->m_Children.push_back(&object);
        // Copied directly without activation hooks, since a new object has no components to
        // notify.
        object.m_ActiveInHierarchy = parent->m_ActiveInHierarchy;
    } else {
        m_Roots.push_back(&object);
    }
    return object;
}

void World::Destroy(GameObject& object)
{
    if (object.m_Destroyed) {
        return;
    }
    // Only the top object leaves its parent's list; its descendants stay linked to each other
    // until they are freed together.
    object.DetachFromParent();
    MarkDestroyed(object);
}

void World::MarkDestroyed(GameObject& object)
{
    // Flag the whole subtree first, so that every callback below already sees
    // these objects as gone (references null, Find skips them).
    std::vector<GameObject*> subtree{&object};
    // The vector grows while it is walked, hence the index. The result is breadth first, with
    // parents ahead of children, and the callbacks below follow that order.
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        GameObject* o = subtree[i];
        o->m_Destroyed = true;
        o->m_Life.reset();
        subtree.insert(subtree.end(), o->m_Children.begin(), o->m_Children.end());
    }
    m_HasDestroyed = true;
    for (GameObject* o : subtree) {
        o->m_ActiveInHierarchy = false;
        // By index, with the size read each time, since a callback may add a component to this
        // object.
        for (std::size_t i = 0; i < o->m_Components.size(); ++i) {
            Component& c = *o->m_Components[i];
            if (c.m_Destroyed) {
                continue;
            }
            // Flagged before the callbacks, so a callback that destroys this same component
            // returns at once. Routines stop between OnDisable and OnDestroy, and a component that
            // was never awoken gets no OnDestroy.
            c.m_Destroyed = true;
            c.m_Life.reset();
            c.DisableIfDue();
            m_Routines.StopAll(&c);
            if (c.m_Awoken) {
                c.OnDestroy();
            }
        }
    }
}

void World::Destroy(Component& component)
{
    if (component.m_Destroyed) {
        return;
    }
    component.m_Destroyed = true;
    component.m_Life.reset();
    m_HasDestroyed = true;
    component.DisableIfDue();
    m_Routines.StopAll(&component);
    if (component.m_Awoken) {
        component.OnDestroy();
    }
}

void World::RegisterComponent(Component& component) { m_Components.push_back(&component); }

void World::QueueStart(Component& component)
{
    // The flag keeps a component from being queued twice. RunStartPass clears it, so one found
    // inactive there is dropped and can be queued again later.
    if (!component.m_StartQueued) {
        component.m_StartQueued = true;
        m_PendingStart.push_back(&component);
    }
}

std::vector<GameObject*> World::Roots() const
{
    std::vector<GameObject*> live;
    for (GameObject* root : m_Roots) {
        if (!root->m_Destroyed) {
            live.push_back(root);
        }
    }
    return live;
}

namespace {

// Tests the object before its children. An inactive object hides its whole subtree from the
// search.
GameObject* FindActiveByName(GameObject& object, std::string_view name)
{
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) {
        return nullptr;
    }
    if (object.Name() == name) {
        return &object;
    }
    for (GameObject* child : object.Children()) {
        if (GameObject* found = FindActiveByName(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

GameObject* World::Find(std::string_view nameOrPath) const
{
    const std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view rootName = nameOrPath.substr(0, slash);
        // Several roots may share a name: when the first has no such descendant, the next is
        // tried. Unlike the plain-name search, this one does not require the root to be active.
        for (GameObject* root : m_Roots) {
            if (!root->m_Destroyed && root->m_Name == rootName) {
                if (GameObject* found = root->Find(nameOrPath.substr(slash + 1))) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    for (GameObject* root : m_Roots) {
        if (GameObject* found = FindActiveByName(*root, nameOrPath)) {
            return found;
        }
    }
    return nullptr;
}

std::size_t World::ObjectCount() const
{
    return static_cast<std::size_t>(
        std::count_if(m_Objects.begin(), m_Objects.end(), [](const auto& o) { return !o->m_Destroyed; }));
}

Connection World::AddUpdateHook(std::function<void()> hook) { return m_UpdateHooks.Connect(std::move(hook)); }

void World::BeginFrame(double unscaledDelta, double scaledDelta)
{
    // Scene loads compare this number with the one stored at the request: a load requested in
    // frame 7 runs in frame 8.
    m_Time.frameCount += 1;
    m_Time.unscaledDeltaTime = unscaledDelta;
    m_Time.deltaTime = scaledDelta;
    m_Time.unscaledTime += unscaledDelta;
    m_Time.time += m_Time.deltaTime;
}

template <class Fn> void World::ForEachLiveComponent(Fn&& fn)
{
    // Components added by a callback join from the next frame on.
    const std::size_t count = m_Components.size();
    // Indexing stays valid when a callback appends components. None are erased during the pass,
    // because ReleaseDestroyed runs after it.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_Components[i];
        if (c->m_Started && c->IsActiveAndEnabled()) {
            fn(*c);
        }
    }
}

void World::RunFixedStep()
{
    ForEachLiveComponent([](Component& c) { c.FixedUpdate(); });
}

void World::RunStartPass()
{
    // Takes the whole queue, so components queued by a Start call land in the fresh list and wait
    // for the next pass.
    std::vector<Component*> pending = std::exchange(m_PendingStart, {});
    std::size_t next = 0;
    try {
        while (next < pending.size()) {
            // The position advances before Start is called. If the second of four throws, next is
            // 2 and only the third and fourth go back; the failing one counts as started and is
            // not retried. Those put back still have m_StartQueued set, so QueueStart cannot add
            // them twice.
            Component* c = pending[next++];
            c->m_StartQueued = false;
            if (!c->m_Started && c->IsActiveAndEnabled()) {
                c->m_Started = true;
                c->Start();
            }
        }
    } catch (...) {
        // The error goes to the frame's caller; the components after the failing
        // one keep their place so that a frame run after it still starts them.
        m_PendingStart.insert(m_PendingStart.begin(), pending.begin() + static_cast<std::ptrdiff_t>(next),
                              pending.end());
        throw;
    }
}

void World::RunUpdate()
{
    // Hooks come first so that components of a scene loaded there can get both Start and Update in
    // this same frame.
    m_UpdateHooks.Emit();
    RunStartPass();
    ForEachLiveComponent([](Component& c) { c.Update(); });
    m_Routines.RunFramePass();
}

void World::RunLateUpdate()
{
    ForEachLiveComponent([](Component& c) { c.LateUpdate(); });
}

void World::RunEndOfFrame()
{
    // Runs before the release, so these routines can still use pointers to objects destroyed
    // during the frame.
    m_Routines.RunEndOfFramePass();
    ReleaseDestroyed();
}

void World::NotifyFocus(bool focused)
{
    // Sent to every enabled component of an active object, started or not.
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_Components[i]->IsActiveAndEnabled()) {
            m_Components[i]->OnApplicationFocus(focused);
        }
    }
}

void World::NotifyVisibility(bool visible)
{
    // The count is taken once, so components added by a callback are not told of this change.
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_Components[i]->IsActiveAndEnabled()) {
            m_Components[i]->OnApplicationVisible(visible);
        }
    }
}

void World::NotifyQuit()
{
    // Only tells the components; nothing is destroyed here.
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_Components[i]->IsActiveAndEnabled()) {
            m_Components[i]->OnApplicationQuit();
        }
    }
}

void World::ReleaseDestroyed()
{
    if (!m_HasDestroyed) {
        return;
    }
    // Cleared before anything is freed, so a destruction requested by a destructor sets it again
    // and is handled by a later release.
    m_HasDestroyed = false;
    const auto dead = [](const Component* c) { return c->m_Destroyed; };
    // The raw pointer lists are purged first, because the test reads the flag through the pointer
    // and needs the component or object still in memory. The owning lists follow.
    std::erase_if(m_Components, dead);
    std::erase_if(m_PendingStart, dead);
    std::erase_if(m_Roots, [](const GameObject* o) { return o->m_Destroyed; });
    for (auto& object : m_Objects) {
        // Destroyed objects are skipped, as their components are freed with them below.
        if (!object->m_Destroyed) {
            std::erase_if(object->m_Components, [](const std::unique_ptr<Component>& c) { return c->m_Destroyed; });
        }
    }
    std::erase_if(m_Objects, [](const std::unique_ptr<GameObject>& o) { return o->m_Destroyed; });
}

} // namespace Platform
