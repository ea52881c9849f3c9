#pragma once

// The time values of the current frame, written by the frame driver and read
// by components and routines (through World::Time()). Scaled time follows the
// time scale (0 freezes it); unscaled time follows the frame clock.

#include <cstdint>

namespace Platform {

struct FrameTime {
    // Scaled seconds since the driver started.
    double time = 0.0;
    // Unscaled seconds since the driver started.
    double unscaledTime = 0.0;
    // Scaled duration of the current frame, in seconds.
    double deltaTime = 0.0;
    // Unscaled duration of the current frame, in seconds.
    double unscaledDeltaTime = 0.0;
    // Length of one fixed step, in scaled seconds.
    double fixedDeltaTime = 0.02;
    // Factor from real to game time: 1 normal, 0 frozen.
    double timeScale = 1.0;
    // Frames begun so far (the first frame is 1).
    std::uint64_t frameCount = 0;
};

} // namespace Platform
