#pragma once

// Resumable routines: C++20 coroutines that advance with the frames.
//
//   Platform::Routine Blink(Image& image) {
//     for (int i = 0; i < 3; ++i) {
//       image.SetVisible(false);
//       co_await Platform::WaitSeconds{0.4};  // scaled game time
//       image.SetVisible(true);
//       co_await Platform::NextFrame{};
//     }
//   }
//   RoutineHandle h = component.StartRoutine(Blink(image));
//
// A function returning Routine does nothing until it is started (by a
// component, or RoutineRunner::Start); it then runs at once up to its first
// wait. Waits (Waits.h): NextFrame, EndOfFrame, WaitSeconds (scaled time),
// WaitSecondsUnscaled, WaitUntil / WaitWhile (a predicate checked each
// frame). Awaiting a RoutineHandle waits until that routine has ended;
// awaiting a Routine value starts it as a nested routine of the same owner
// and waits for it (stopping the outer routine stops the nested one).
//
// Lifetime: the coroutine frame is destroyed when the routine ends or is
// stopped; references captured by the routine must outlive it, which is why
// routines belong to components and stop with them.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace Platform {

class RoutineRunner;
struct RoutineRecord;

class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // True until the routine has been handed to a runner.
    bool Valid() const { return static_cast<bool>(m_Handle); }
    // Gives up ownership of the coroutine (the runner takes it).
    Handle Release() { return std::exchange(m_Handle, {}); }

    // Awaited inside another routine: runs this one nested, waits for its end.
    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}
    void Reset()
    {
        if (m_Handle) {
            m_Handle.destroy();
            m_Handle = {};
        }
    }
    Handle m_Handle;
};

// Refers to a started routine. Copyable; outliving the routine is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRecord> record) : m_Record(std::move(record)) {}

    // True while the routine has neither finished nor been stopped.
    bool IsRunning() const;

    // Awaited inside a routine: waits until this routine has ended.
    struct Awaiter;
    Awaiter operator co_await() const;

    const std::weak_ptr<RoutineRecord>& Record() const { return m_Record; }

private:
    std::weak_ptr<RoutineRecord> m_Record;
};

} // namespace Platform

// The wait types complete the awaiters declared above.
#include "platform/routine/Waits.h"
