#pragma once

// Runs the started routines. One runner belongs to a World; components reach
// it through StartRoutine. Each frame the world calls RunFramePass after the
// components' Update (resuming routines whose NextFrame, WaitSeconds,
// WaitUntil or awaited routine is done) and RunEndOfFramePass after rendering
// (resuming EndOfFrame waits). Within a pass routines resume in the order
// they were started. A wait begun during a frame never completes in the same
// pass: NextFrame always means the next frame, and an EndOfFrame wait begun in
// the end-of-frame pass completes at the end of the next frame.
//
// An exception thrown inside a routine ends that routine and is rethrown to
// the caller of the pass (or of Start): errors are not swallowed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/frame/FrameTime.h"
#include "platform/routine/Routine.h"

namespace Platform {

class Component;

enum class RoutineWait : std::uint8_t {
    None,
    NextFrame,
    EndOfFrame,
    ScaledSeconds,
    UnscaledSeconds,
    Predicate,
    Routine
};

// The runner's bookkeeping for one started routine (used by the wait types).
struct RoutineRecord {
    RoutineRunner* runner = nullptr;
    Routine::Handle handle;
    Component* owner = nullptr;
    RoutineWait wait = RoutineWait::None;
    std::uint64_t waitFrame = 0;
    std::uint64_t waitPass = 0;
    double until = 0.0;
    std::function<bool()> predicate;
    std::weak_ptr<RoutineRecord> awaited;
    std::shared_ptr<RoutineRecord> nested;
    bool resuming = false;
    bool stopped = false;
    bool ended = false;
};

class RoutineRunner {
public:
    explicit RoutineRunner(const FrameTime& time) : m_Time(&time) {}
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    // Stops (destroys) every routine still running.
    ~RoutineRunner();

    // Starts `routine` owned by `owner` (may be null for a free routine) and
    // runs it up to its first wait. An invalid routine gives an ended handle.
    RoutineHandle Start(Routine routine, Component* owner = nullptr);
    // Stops one routine: its frame is destroyed at once, or right after it
    // suspends when it is the one running. Routines awaiting it resume.
    void Stop(const RoutineHandle& handle);
    // Stops every routine owned by `owner`.
    void StopAll(const Component* owner);
    // Stops every routine.
    void StopEverything();

    // Resumes the routines whose frame waits are over.
    void RunFramePass();
    // Resumes the routines waiting for the end of the frame.
    void RunEndOfFramePass();

    // Routines started and not yet ended.
    std::size_t RunningCount() const { return m_Running; }
    const FrameTime& Time() const { return *m_Time; }

    // Used by the wait types: records that `record` now waits for `kind`.
    void BeginWait(RoutineRecord& record, RoutineWait kind, double seconds = 0.0);
    // Used by Routine's nested awaiter: starts `routine` under the owner of
    // `parent`; returns null when it ended before its first wait.
    std::shared_ptr<RoutineRecord> StartNested(Routine routine, RoutineRecord& parent);

private:
    std::shared_ptr<RoutineRecord> StartRecord(Routine routine, Component* owner);
    void Resume(const std::shared_ptr<RoutineRecord>& record);
    // Ends a record that is not on the call stack; returns the routine's error, if any.
    std::exception_ptr Finish(RoutineRecord& record);
    void StopRecord(RoutineRecord& record);
    bool Ready(const RoutineRecord& record, bool endOfFrame) const;
    void RunPass(bool endOfFrame);
    void Compact();

    const FrameTime* m_Time;
    std::vector<std::shared_ptr<RoutineRecord>> m_Records;
    std::uint64_t m_Pass = 1;
    std::size_t m_Running = 0;
    std::size_t m_Ended = 0;
    int m_PassDepth = 0;
};

} // namespace Platform
