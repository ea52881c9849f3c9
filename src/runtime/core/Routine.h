#pragma once

// Routine: a resumable routine written as a C++20 coroutine, advanced once
// per frame by a RoutineRunner. Inside a routine:
//
//   co_await WaitSeconds{0.4f};   // resumes in the first frame 0.4 s later
//   co_await NextFrame{};         // resumes in the next frame
//
// A routine that is stopped is destroyed at its current suspension point;
// its locals are destroyed normally.

#include <coroutine>
#include <exception>
#include <utility>

namespace Ossel {

// Resume once the runner's accumulated frame time reaches the given seconds.
struct WaitSeconds {
    float Seconds;
};

// Resume in the next frame.
struct NextFrame {};

class Routine {
public:
    struct promise_type {
        double WaitLeft = 0.0;
        bool Started = false;
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        std::suspend_always await_transform(WaitSeconds wait)
        {
            WaitLeft = wait.Seconds;
            return {};
        }
        std::suspend_always await_transform(NextFrame)
        {
            WaitLeft = 0.0f;
            return {};
        }
    };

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

    // Runs the routine until its next suspension. `dt` is the frame time that
    // passed since the last step (0 for the first step). Returns true once
    // finished; an exception thrown by the routine is passed on.
    bool Step(float dt);

    bool Done() const { return !m_Handle || m_Handle.done(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_Handle(handle) {}
    void Reset()
    {
        if (m_Handle) {
            m_Handle.destroy();
            m_Handle = {};
        }
    }

    std::coroutine_handle<promise_type> m_Handle;
};

} // namespace Ossel
