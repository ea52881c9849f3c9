/*
 * Drives the running game one frame at a time: it drains the window's events, runs the driver's
 * frame, presents the result if the renderer drew one, then sleeps for what is left of the frame's
 * time. Events go to the driver, the renderer or the event system according to their kind. Both
 * ways out of the loop, a quit request and a raised quit signal, lead to the driver's shutdown.
 */
#include "platform/window/WindowLoop.h"

#include <SDL2/SDL.h>

#include <vector>

#include "platform/core/QuitSignals.h"
#include "platform/frame/FrameDriver.h"
#include "platform/input/EventSystem.h"
#include "platform/log/Log.h"
#include "platform/render/FrameRenderer.h"
#include "platform/window/Window.h"

namespace Platform {

namespace {

// How long a still screen sleeps at most between frames: timed story events
// (a message due, a typing pause ending) still come within a tenth of a second.
constexpr double kStillFrameSeconds = 0.1;
// A frame longer than this shows as a hitch (below 30 frames a second): it is logged.
constexpr double kHitchSeconds = 1.0 / 30.0;

} // namespace

void RunWindowLoop(Window& window, FrameDriver& driver, EventSystem& events, FrameRenderer& renderer)
{
    std::vector<InputEvent> pending;
    for (long frame = 1; !driver.QuitRequested(); ++frame) {
        const Uint64 start = SDL_GetPerformanceCounter();
        pending.clear();
        window.PollEvents(pending);
        for (const InputEvent& e : pending) {
            switch (e.kind) {
            case InputEvent::Kind::Quit:
                driver.RequestQuit();
                break;
            case InputEvent::Kind::FocusLost:
                driver.SetFocused(false);
                break;
            case InputEvent::Kind::FocusGained:
                driver.SetFocused(true);
                break;
            case InputEvent::Kind::Hidden:
                driver.SetVisible(false);
                break;
            case InputEvent::Kind::Shown:
                driver.SetVisible(true);
                break;
            case InputEvent::Kind::Resized:
            case InputEvent::Kind::Exposed:
                // The renderer may otherwise find the frame unchanged and draw nothing, and the
                // window would not be presented again after its size or surface changed.
                renderer.Invalidate();
                break;
            default:
                events.Process(e);
                break;
            }
        }
        // Tested again after the events, so that a quit read in this pass ends the loop without
        // running another frame.
        if (driver.QuitRequested() || QuitSignals::Raised()) break;
        driver.RunFrame();
        events.EndFrame();
        const bool drawn = renderer.LastFrameDrawn();
        if (drawn) window.Present();
        // A target of zero or less counts as 60, which also keeps the division below valid.
        const int fps = driver.TargetFrameRate() > 0 ? driver.TargetFrameRate() : 60;
        // Measured after Present, so time spent blocked there counts towards the budget and is not
        // slept a second time.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                             static_cast<double>(SDL_GetPerformanceFrequency());
        if (spent > kHitchSeconds) Log::Info("window: frame {} took {:.0f} ms", frame, spent * 1000.0);
        const double budget = drawn ? 1.0 / fps : kStillFrameSeconds;
        if (spent >= budget) continue;
        // Cut to whole milliseconds: at 60 frames a second with 5 ms spent, 11.67 ms remain and
        // the loop sleeps 11.
        const auto rest = static_cast<int>((budget - spent) * 1000.0);
        // After a drawn frame the sleep holds the frame rate even if input arrives; on a still
        // screen an event ends the wait early.
        if (drawn)
            SDL_Delay(static_cast<Uint32>(rest));
        else
            window.WaitForEvent(rest);
    }
    driver.Shutdown();
}

} // namespace Platform
