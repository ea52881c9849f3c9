#include "runtime/core/RoutineRunner.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Ossel {

namespace {
// Never destroyed: a manager still alive at exit (owned by a static of its
// one-instance base) unregisters its runner after other statics are gone.
std::vector<RoutineRunner*>& Runners()
{
    static auto* runners = new std::vector<RoutineRunner*>;
    return *runners;
}
} // namespace

namespace {
float g_DeltaTime = 0.0f;
}

float RoutineRunner::DeltaTime() { return g_DeltaTime; }

RoutineRunner::RoutineRunner() { Runners().push_back(this); }

RoutineRunner::~RoutineRunner() { std::erase(Runners(), this); }

void RoutineRunner::UpdateAll(float dt)
{
    // A routine may create or destroy runners (a panel shown or destroyed):
    // step a copy, skipping runners that went away meanwhile.
    g_DeltaTime = dt;
    const std::vector<RoutineRunner*> snapshot = Runners();
    for (RoutineRunner* runner : snapshot) {
        if (std::find(Runners().begin(), Runners().end(), runner) != Runners().end()) {
            runner->Update(dt);
        }
    }
}

RoutineRunner::Handle RoutineRunner::Start(Routine routine)
{
    if (routine.Step(0.0f)) {
        return 0;
    }
    Handle id = m_NextId++;
    m_Routines.push_back(Entry{id, std::move(routine)});
    return id;
}

void RoutineRunner::Stop(Handle& handle)
{
    if (handle == 0) {
        return;
    }
    auto it = std::find_if(m_Routines.begin(), m_Routines.end(), [&](const Entry& e) { return e.Id == handle; });
    if (it != m_Routines.end()) {
        // Marked rather than erased: Stop may be called by a routine that
        // Update is stepping right now.
        it->Id = 0;
    }
    handle = 0;
}

void RoutineRunner::StopAll()
{
    for (auto& entry : m_Routines) {
        entry.Id = 0;
    }
}

bool RoutineRunner::IsRunning(Handle handle) const
{
    return handle != 0 &&
           std::any_of(m_Routines.begin(), m_Routines.end(), [&](const Entry& e) { return e.Id == handle; });
}

void RoutineRunner::Update(float dt)
{
    // Only the routines present now take a step; list iterators stay valid
    // while a step starts new routines at the end.
    auto end = m_Routines.empty() ? m_Routines.end() : std::prev(m_Routines.end());
    bool last = m_Routines.empty();
    for (auto it = m_Routines.begin(); !last;) {
        last = (it == end);
        if (it->Id != 0 && it->Body.Step(dt)) {
            it->Id = 0;
        }
        ++it;
    }
    m_Routines.remove_if([](const Entry& e) { return e.Id == 0; });
}

} // namespace Ossel
