#pragma once

// ManagerRunner: the platform routine runner the managers' routines run on,
// with the frame time it reads. The game master owns one and steps it once
// per frame; a test without a game master owns and steps its own. The one
// constructed last is the managers' (kept in the game context) until it goes.
//
// ManagerRoutines: the routines one manager started on that runner, stopped
// together (StopAll, or the manager's end) since they capture the manager.
//
//   Platform::Routine SaveLater() { co_await Platform::WaitSeconds{5}; Save(); }
//   ManagerRoutines m_Routines;  ...  m_Routines.Start(SaveLater());

#include "platform/frame/FrameTime.h"
#include "platform/routine/RoutineRunner.h"

#include <vector>

namespace Ossel {

class ManagerRunner {
public:
    ManagerRunner();
    ~ManagerRunner();
    ManagerRunner(const ManagerRunner&) = delete;
    ManagerRunner& operator=(const ManagerRunner&) = delete;

    // One frame of `dt` seconds: the frame time moves on, then every routine
    // whose wait is over resumes, in the order they were started.
    void Step(float dt);

    Platform::RoutineRunner& Runner() { return m_Runner; }
    const Platform::FrameTime& Time() const { return m_Time; }

    // The managers' runner, or null when none exists.
    static ManagerRunner* Current();
    // The frame time of the frame being run (routines read it for their
    // per-frame progress); 0 without a runner.
    static float DeltaTime();

private:
    Platform::FrameTime m_Time;
    Platform::RoutineRunner m_Runner{m_Time};
};

class ManagerRoutines {
public:
    ManagerRoutines() = default;
    ~ManagerRoutines() { StopAll(); }
    ManagerRoutines(const ManagerRoutines&) = delete;
    ManagerRoutines& operator=(const ManagerRoutines&) = delete;

    // Starts the routine on the managers' runner and runs it to its first
    // wait. Without a runner nothing runs and the error is logged.
    Platform::RoutineHandle Start(Platform::Routine routine);
    // Stops one routine and clears the handle; an ended one does nothing.
    static void Stop(Platform::RoutineHandle& handle);
    // Stops every routine started here.
    void StopAll();
    // Routines started here and still running.
    std::size_t Count() const;

private:
    std::vector<Platform::RoutineHandle> m_Started;
};

} // namespace Ossel
