/*
 * Advances the world one frame at a time and tells subscribers about each phase. Both RunFrame
 * forms end in the one taking a duration, which feeds scaled time to an accumulator, drains it in
 * fixed steps and then runs the per-frame phases in order. Step length and time scale live in the
 * World's time record, while the frame cap, accumulator and last clock reading live here. Focus,
 * visibility and quit reports go to the world before any callback.
 */
#include "platform/frame/FrameDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/scene/World.h"

namespace Platform {

namespace {

// Fixed steps are counted with slack so that, for example, 6 frames of 1/60 s
// give exactly 5 steps of 0.02 s despite rounding in the sums.
constexpr double kStepSlack = 1e-9;

} // namespace

// Only the addresses are kept, so the world and the clock must outlive the driver. The first
// clock-timed frame measures from construction.
FrameDriver::FrameDriver(World& world, const IMonotonicClock& clock)
    : m_World(&world), m_Clock(&clock), m_LastClock(clock.Seconds())
{
}

void FrameDriver::SetFixedStep(double seconds)
{
    // Written as a negated > so that NaN is refused too. A step of zero would keep the loop in
    // RunFrame from ending.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        Log::Warning("Ignoring fixed step of {} s", seconds);
        return;
    }
    m_World->MutableTime().fixedDeltaTime = seconds;
}

double FrameDriver::FixedStep() const { return m_World->Time().fixedDeltaTime; }

void FrameDriver::SetMaximumDeltaTime(double seconds)
{
    if (!(seconds > 0.0)) {
        Log::Warning("Ignoring maximum frame time of {} s", seconds);
        return;
    }
    m_MaximumDeltaTime = seconds;
}

void FrameDriver::SetTimeScale(double scale)
{
    // NaN and infinity become 0 like negative values. At 0 frames still run, but they add no time
    // to the fixed steps.
    m_World->MutableTime().timeScale = std::isfinite(scale) && scale > 0.0 ? scale : 0.0;
}

double FrameDriver::TimeScale() const { return m_World->Time().timeScale; }

void FrameDriver::RunFrame()
{
    const double now = m_Clock->Seconds();
    // A clock reading that went backwards counts as no time.
    const double delta = std::max(0.0, now - m_LastClock);
    RunFrame(delta);
}

void FrameDriver::RunFrame(double unscaledSeconds)
{
    // Moves the baseline even when the duration was given by the caller, so the next clock-timed
    // frame does not count this span again.
    m_LastClock = m_Clock->Seconds();
    const double unscaled = std::isfinite(unscaledSeconds) ? std::max(0.0, unscaledSeconds) : 0.0;
    // The cap applies before the scale: a 1 s frame with cap 1/3 and scale 2 yields about 0.667 s,
    // or 33 steps of 0.02 s.
    const double scaled = std::min(unscaled, m_MaximumDeltaTime) * m_World->Time().timeScale;
    m_World->BeginFrame(unscaled, scaled);
    // New components start before their first FixedUpdate as well as before their first Update.
    m_World->RunStartPass();

    // Read once, so a step length changed by a fixed-step callback takes effect in the next frame.
    const double step = m_World->Time().fixedDeltaTime;
    m_FixedAccumulator += scaled;
    // The remainder carries over: from empty, 0.05 s runs two steps of 0.02 s and leaves 0.01 s.
    while (m_FixedAccumulator + kStepSlack >= step) {
        m_FixedAccumulator -= step;
        m_World->RunFixedStep();
        m_FixedStep.Emit(step);
    }
    // The slack can let the last step overdraw by a tiny amount, which is dropped here.
    m_FixedAccumulator = std::max(0.0, m_FixedAccumulator);

    m_Frame.Emit(scaled);
    m_World->RunUpdate();
    m_World->RunLateUpdate();
    m_Render.Emit();
    m_World->RunEndOfFrame();
}

void FrameDriver::SetFocused(bool focused)
{
    if (focused == m_Focused) {
        return;
    }
    m_Focused = focused;
    m_World->NotifyFocus(focused);
    m_Focus.Emit(focused);
}

void FrameDriver::SetVisible(bool visible)
{
    if (visible == m_Visible) {
        return;
    }
    m_Visible = visible;
    m_World->NotifyVisibility(visible);
}

void FrameDriver::Shutdown()
{
    if (m_ShutDown) {
        return;
    }
    // Set before anyone is notified, so a callback that calls Shutdown again returns at once.
    m_ShutDown = true;
    m_QuitRequested = true;
    SetFocused(false);
    m_World->NotifyQuit();
    m_Quit.Emit();
}

} // namespace Platform
