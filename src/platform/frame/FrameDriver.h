#pragma once

// The frame loop's heart, independent of any window: the window loop (or the
// headless driver) calls RunFrame once per frame and reports focus and quit.
// One frame:
//
//   1. durations: unscaled = time since the last frame on the clock; scaled =
//      min(unscaled, MaximumDeltaTime) x TimeScale
//   2. Start of new components, then fixed steps: the scaled time is added to an accumulator and every
//      whole FixedStep (0.02 s) in it runs the components' FixedUpdate and
//      then the fixed-step callbacks; the MaximumDeltaTime bound keeps a long
//      frame (a debugger stop, a slow disk) from queuing unbounded catch-up
//   3. frame callbacks (input dispatch), then the world's update (Start,
//      Update, routines) and LateUpdate
//   4. render callbacks
//   5. the world's end of frame (EndOfFrame routines, releasing destroyed objects)
//
// The driver reads time only through the IMonotonicClock it is given.

#include <functional>

#include "platform/core/MonotonicClock.h"
#include "platform/core/Signal.h"

namespace Platform {

class World;

class FrameDriver {
public:
    FrameDriver(World& world, const IMonotonicClock& clock);

    World& GetWorld() const { return *m_World; }

    // Length of one fixed step in scaled seconds (default 0.02); values <= 0 are refused.
    void SetFixedStep(double seconds);
    double FixedStep() const;
    // Upper bound of one frame's scaled duration (default 1/3 s); values <= 0 are refused.
    void SetMaximumDeltaTime(double seconds);
    double MaximumDeltaTime() const { return m_MaximumDeltaTime; }
    // Factor from real to game time (default 1; negative values become 0).
    void SetTimeScale(double scale);
    double TimeScale() const;
    // The frame rate the window loop should pace itself to (default 60).
    void SetTargetFrameRate(int framesPerSecond) { m_TargetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return m_TargetFrameRate; }

    // Called after the components' FixedUpdate of every fixed step, with the step length.
    [[nodiscard]] Connection OnFixedStep(std::function<void(double)> callback)
    {
        return m_FixedStep.Connect(std::move(callback));
    }
    // Called every frame before the components' Update, with the scaled duration.
    [[nodiscard]] Connection OnFrame(std::function<void(double)> callback)
    {
        return m_Frame.Connect(std::move(callback));
    }
    // Called every frame after LateUpdate, before the end of the frame.
    [[nodiscard]] Connection OnRender(std::function<void()> callback) { return m_Render.Connect(std::move(callback)); }
    // Called when the application gains (true) or loses (false) focus, after the components.
    [[nodiscard]] Connection OnFocusChanged(std::function<void(bool)> callback)
    {
        return m_Focus.Connect(std::move(callback));
    }
    // Called once when the application quits, after the components.
    [[nodiscard]] Connection OnQuit(std::function<void()> callback) { return m_Quit.Connect(std::move(callback)); }

    // Runs one frame timed by the clock.
    void RunFrame();
    // Runs one frame of exactly `unscaledSeconds` (the clock is not read; the
    // next RunFrame() measures from the clock's current value).
    void RunFrame(double unscaledSeconds);

    // Reports a focus change; only changes are passed on.
    void SetFocused(bool focused);
    bool Focused() const { return m_Focused; }
    // Reports the window minimised or hidden (false) and shown again (true);
    // only changes are passed on. Frames keep running while hidden.
    void SetVisible(bool visible);
    bool Visible() const { return m_Visible; }

    // Asks the loop to end (the game's "quit" button). The loop checks
    // QuitRequested and then calls Shutdown.
    void RequestQuit() { m_QuitRequested = true; }
    bool QuitRequested() const { return m_QuitRequested; }
    // Ends the application's life as the platform does: focus lost (if it was
    // focused), then the quit notice. Runs once; later calls do nothing.
    void Shutdown();

private:
    World* m_World;
    const IMonotonicClock* m_Clock;
    double m_LastClock;
    double m_FixedAccumulator = 0.0;
    double m_MaximumDeltaTime = 1.0 / 3.0;
    int m_TargetFrameRate = 60;
    bool m_Focused = true;
    bool m_Visible = true;
    bool m_QuitRequested = false;
    bool m_ShutDown = false;
    Signal<double> m_FixedStep;
    Signal<double> m_Frame;
    Signal<> m_Render;
    Signal<bool> m_Focus;
    Signal<> m_Quit;
};

} // namespace Platform
