/*
 * Swaps the world's contents between registered build functions, either at once or through a
 * queue. Queued loads are drained by one world update hook, connected at the first request, and go
 * through the same LoadScene as direct ones.
 */
#include "platform/scene/SceneManager.h"

#include "platform/log/Log.h"
#include "platform/scene/World.h"

namespace Platform {

void SceneManager::Register(std::string name, BuildFunction build) { m_Scenes[std::move(name)] = std::move(build); }

bool SceneManager::HasScene(const std::string& name) const { return m_Scenes.contains(name); }

Status SceneManager::LoadScene(const std::string& name)
{
    const auto it = m_Scenes.find(name);
    if (it == m_Scenes.end()) {
        Log::Error("Scene \"{}\" is not registered", name);
        return Error{"unknown scene: " + name};
    }
    // Roots() returns its own vector, so destroying roots here cannot disturb the loop. The old
    // objects' memory outlives the build below, until the world releases it.
    for (GameObject* root : m_World->Roots()) {
        if (!root->IsKeptAcrossSceneLoads()) {
            m_World->Destroy(*root);
        }
    }
    // Set before the build, so the build function already reads the new name from ActiveScene().
    m_Active = name;
    // Copy: the build function may register scenes and so change the map.
    const BuildFunction build = it->second;
    build(*m_World);
    m_SceneLoaded.Emit(name);
    return Status::Ok();
}

std::shared_ptr<const SceneLoadRequest> SceneManager::LoadSceneAsync(const std::string& name, Completion completion)
{
    auto request = std::make_shared<SceneLoadRequest>();
    m_Pending.push_back(Pending{name, request, std::move(completion), m_World->Time().frameCount});
    if (!m_Hook.Connected()) {
        m_Hook = m_World->AddUpdateHook([this] { RunPending(); });
    }
    return request;
}

void SceneManager::RunPending()
{
    // Only loads requested in an earlier frame run now.
    const std::uint64_t frame = m_World->Time().frameCount;
    std::vector<Pending> pending;
    std::vector<Pending> later;
    for (Pending& p : m_Pending) {
        (p.frame < frame ? pending : later).push_back(std::move(p));
    }
    // Replaced before any load runs, so a build function or completion may queue another load; it
    // carries the current frame number and waits for the next frame.
    m_Pending = std::move(later);
    for (Pending& p : pending) {
        const Status status = LoadScene(p.name);
        // The error is stored before done is set, so a finished request has its final result when
        // the completion sees it.
        p.request->error = status.error();
        p.request->done = true;
        if (p.completion) {
            p.completion(*p.request);
        }
    }
}

} // namespace Platform
