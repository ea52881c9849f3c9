#pragma once

// The clock that measures frame durations (seconds since an arbitrary start,
// never going back). The frame driver reads it once per frame; the headless
// driver and the tests use ManualClock to step exactly.

#include <chrono>

namespace Platform {

class IMonotonicClock {
public:
    virtual ~IMonotonicClock() = default;
    // Seconds since the clock's start.
    virtual double Seconds() const = 0;
};

// std::chrono::steady_clock, counted from construction.
class SteadyClock final : public IMonotonicClock {
public:
    SteadyClock() : m_Start(std::chrono::steady_clock::now()) {}
    double Seconds() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
    }

private:
    std::chrono::steady_clock::time_point m_Start;
};

// A clock moved by hand.
class ManualClock final : public IMonotonicClock {
public:
    double Seconds() const override { return m_Seconds; }
    // Moves the clock forward; negative steps are ignored.
    void Advance(double seconds)
    {
        if (seconds > 0.0) {
            m_Seconds += seconds;
        }
    }

private:
    double m_Seconds = 0.0;
};

} // namespace Platform
