#pragma once

// A frame driver on a hand-moved clock, for tests and scripted headless play:
// every frame lasts exactly the given time.

#include "platform/core/MonotonicClock.h"
#include "platform/frame/FrameDriver.h"

namespace Platform {

class HeadlessDriver {
public:
    explicit HeadlessDriver(World& world) : m_Driver(world, m_Clock) {}

    FrameDriver& Driver() { return m_Driver; }
    const ManualClock& Clock() const { return m_Clock; }

    // Runs one frame of `seconds` (default 1/60 s).
    void Step(double seconds = 1.0 / 60.0)
    {
        m_Clock.Advance(seconds);
        m_Driver.RunFrame(seconds);
    }
    // Runs `count` frames of `seconds` each.
    void Frames(int count, double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i) {
            Step(seconds);
        }
    }
    // Runs frames of `frameSeconds` until `seconds` have passed (the last frame
    // may be shorter so that the total is exact).
    void Run(double seconds, double frameSeconds = 1.0 / 60.0)
    {
        while (seconds > 1e-12) {
            const double step = seconds < frameSeconds ? seconds : frameSeconds;
            Step(step);
            seconds -= step;
        }
    }

private:
    ManualClock m_Clock;
    FrameDriver m_Driver;
};

} // namespace Platform
