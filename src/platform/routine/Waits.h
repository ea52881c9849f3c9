#pragma once

// What a routine can wait for: `co_await NextFrame{}` and so on. Each wait
// suspends the routine until the runner's pass in which it is over (see
// RoutineRunner for the order). Waits only work inside a started Routine.

#include <functional>
#include <utility>

#include "platform/routine/Routine.h"

namespace Platform {

// Resumes in the next frame, after the components' Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after rendering (or at the end of
// the next frame when begun at the end of a frame).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first frame at which `seconds` of scaled game time have
// passed (never in the current frame; a time scale of 0 holds it).
struct WaitSeconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Like WaitSeconds on unscaled time: runs on while the game time is frozen.
struct WaitSecondsUnscaled {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Continues at once if `condition` holds already, otherwise checks it once
// per frame and resumes in the first frame it holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Waits while `condition` holds (WaitUntil of its negation).
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const { return !condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct RoutineHandle::Awaiter {
    std::weak_ptr<RoutineRecord> record;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct Routine::NestedAwaiter {
    Routine routine;
    bool await_ready() const noexcept { return !routine.Valid(); }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline RoutineHandle::Awaiter RoutineHandle::operator co_await() const { return Awaiter{m_Record}; }

inline Routine::NestedAwaiter Routine::operator co_await() && { return NestedAwaiter{std::move(*this)}; }

} // namespace Platform
