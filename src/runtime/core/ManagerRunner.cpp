#include "runtime/core/ManagerRunner.h"

#include "platform/log/Log.h"

#include <algorithm>

namespace Ossel {

namespace {
ManagerRunner* g_Current = nullptr;
}

ManagerRunner::ManagerRunner() : m_Previous(g_Current) { g_Current = this; }

ManagerRunner::~ManagerRunner()
{
    // Routines end before the frame time they read goes.
    m_Runner.StopEverything();
    if (g_Current == this) {
        g_Current = m_Previous;
    }
}

void ManagerRunner::Step(float dt)
{
    m_Time.deltaTime = dt;
    m_Time.unscaledDeltaTime = dt;
    m_Time.time += dt;
    m_Time.unscaledTime += dt;
    ++m_Time.frameCount;
    m_Runner.RunFramePass();
}

ManagerRunner* ManagerRunner::Current() { return g_Current; }

float ManagerRunner::DeltaTime()
{
    return g_Current != nullptr ? static_cast<float>(g_Current->m_Time.deltaTime) : 0.0f;
}

Platform::RoutineHandle ManagerRoutines::Start(Platform::Routine routine)
{
    auto* runner = ManagerRunner::Current();
    if (runner == nullptr) {
        Platform::Log::Error("routines: no manager runner; a routine did not start");
        return {};
    }
    std::erase_if(m_Started, [](const Platform::RoutineHandle& h) { return !h.IsRunning(); });
    auto handle = runner->Runner().Start(std::move(routine));
    if (handle.IsRunning()) {
        m_Started.push_back(handle);
    }
    return handle;
}

void ManagerRoutines::Stop(Platform::RoutineHandle& handle)
{
    if (const auto record = handle.Record().lock(); record != nullptr && handle.IsRunning()) {
        record->runner->Stop(handle);
    }
    handle = {};
}

void ManagerRoutines::StopAll()
{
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
