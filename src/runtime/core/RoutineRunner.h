#pragma once

// RoutineRunner: the routines of one owner (a manager or a panel), advanced
// once per frame. A started routine runs at once up to its first wait, as a
// routine started from a frame callback does on the platform; later steps run
// inside Update. Stopping a routine that is waiting destroys it there.

#include "runtime/core/Routine.h"

#include <cstdint>
#include <list>

namespace Ossel {

class RoutineRunner {
public:
    using Handle = std::uint64_t;

    RoutineRunner();
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Advances every runner that exists, in creation order (the frame
    // driver calls this once per frame).
    static void UpdateAll(float dt);
    // The frame time of the frame being run (routines read it for their
    // per-frame progress).
    static float DeltaTime();

    // Starts the routine and runs it to its first wait. Returns a handle for
    // Stop (0 when it already finished).
    Handle Start(Routine routine);
    // Stops one routine; an unknown or finished handle does nothing.
    void Stop(Handle& handle);
    // Stops every routine of this runner.
    void StopAll();
    // Whether the routine of that handle is still running.
    bool IsRunning(Handle handle) const;
    // Advances every routine by one frame of `dt` seconds. Routines started
    // during this update first step in the next one.
    void Update(float dt);
    // Number of routines still running.
    std::size_t Count() const { return m_Routines.size(); }

private:
    struct Entry {
        Handle Id;
        Routine Body;
    };
    std::list<Entry> m_Routines;
    Handle m_NextId = 1;
};

} // namespace Ossel
