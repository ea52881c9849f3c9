/*
 * Keeps a stack of runners in the game context, the last one serving the managers, and ties each
 * manager's routines to it through handles. Step drives the frames; ManagerRoutines starts
 * routines and ends them.
 */
#include "runtime/core/ManagerRunner.h"

#include "platform/log/Log.h"
#include "runtime/core/GameContext.h"

#include <algorithm>

namespace Ossel {

ManagerRunner::ManagerRunner() { GameContext::Current().Runners.push_back(this); }

ManagerRunner::~ManagerRunner()
{
    // Routines end before the frame time they read goes.
    m_Runner.StopEverything();
    // Erases from every live context, as the current one may no longer be the one that was current
    // at construction.
    GameContext::ForEachLive([this](GameContext& context) { std::erase(context.Runners, this); });
}

void ManagerRunner::Step(float dt)
{
    // Time moves before the pass, so resumed routines read this frame's values.
    m_Time.deltaTime = dt;
    m_Time.unscaledDeltaTime = dt;
    m_Time.time += dt;
    m_Time.unscaledTime += dt;
    ++m_Time.frameCount;
    m_Runner.RunFramePass();
}

ManagerRunner* ManagerRunner::Current()
{
    const auto& runners = GameContext::Current().Runners;
    return runners.empty() ? nullptr : runners.back();
}

float ManagerRunner::DeltaTime()
{
    const auto* current = Current();
    return current != nullptr ? static_cast<float>(current->m_Time.deltaTime) : 0.0f;
}

Platform::RoutineHandle ManagerRoutines::Start(Platform::Routine routine)
{
    auto* runner = ManagerRunner::Current();
    if (runner == nullptr) {
        Platform::Log::Error("routines: no manager runner; a routine did not start");
        return {};
    }
    // Ended handles are dropped on each start, which keeps the list from growing.
    std::erase_if(m_Started, [](const Platform::RoutineHandle& h) { return !h.IsRunning(); });
    auto handle = runner->Runner().Start(std::move(routine));
    if (handle.IsRunning()) {
        m_Started.push_back(handle);
    }
    return handle;
}

void ManagerRoutines::Stop(Platform::RoutineHandle& handle)
{
    // Stops on the runner that holds the routine, which need not be Current(); an expired record
    // only clears the handle.
    if (const auto record = handle.Record().lock(); record != nullptr && handle.IsRunning()) {
        record->runner->Stop(handle);
    }
    handle = {};
}

void ManagerRoutines::StopAll()
{
    // Emptied first, so a Start made while routines end cannot disturb the loop.
    auto started = std::move(m_Started);
    m_Started.clear();
    for (auto& handle : started) {
        Stop(handle);
    }
}

std::size_t ManagerRoutines::Count() const
{
    return static_cast<std::size_t>(std::count_if(m_Started.begin(), m_Started.end(),
                                                  [](const Platform::RoutineHandle& h) { return h.IsRunning(); }));
}

} // namespace Ossel
