#pragma once

// Scenes by name. A scene is a build function registered under a name that
// creates the scene's root objects. Loading a scene destroys every object not
// kept across scene loads (GameObject::KeepAcrossSceneLoads), then builds the
// new scene. LoadSceneAsync does the same at the start of the next frame's
// update and then calls the completion callback.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/core/Signal.h"

namespace Platform {

class World;

// An asynchronous scene load, done in a later frame.
struct SceneLoadRequest {
    bool done = false;
    // Empty on success.
    std::string error;
};

class SceneManager {
public:
    using BuildFunction = std::function<void(World&)>;
    using Completion = std::function<void(const SceneLoadRequest&)>;

    explicit SceneManager(World& world) : m_World(&world) {}

    // Registers (or replaces) the scene `name`.
    void Register(std::string name, BuildFunction build);
    bool HasScene(const std::string& name) const;

    // Loads `name` now. An unknown name is logged and fails; nothing is destroyed then.
    Status LoadScene(const std::string& name);
    // Loads `name` at the start of the next frame's update and then calls
    // `completion` (may be empty). An unknown name completes with an error.
    std::shared_ptr<const SceneLoadRequest> LoadSceneAsync(const std::string& name, Completion completion = {});

    // Name of the scene loaded last (empty before the first load).
    const std::string& ActiveScene() const { return m_Active; }
    // Called after every completed load with the scene's name.
    Signal<const std::string&>& SceneLoaded() { return m_SceneLoaded; }

private:
    struct Pending {
        std::string name;
        std::shared_ptr<SceneLoadRequest> request;
        Completion completion;
        std::uint64_t frame;
    };
    void RunPending();

    World* m_World;
    std::map<std::string, BuildFunction> m_Scenes;
    std::string m_Active;
    std::vector<Pending> m_Pending;
    Connection m_Hook;
    Signal<const std::string&> m_SceneLoaded;
};

} // namespace Platform
