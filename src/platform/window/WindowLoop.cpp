#include "platform/window/WindowLoop.h"

#include <SDL2/SDL.h>

#include <vector>

#include "platform/frame/FrameDriver.h"
#include "platform/input/EventSystem.h"
#include "platform/window/Window.h"

namespace Platform {

void RunWindowLoop(Window& window, FrameDriver& driver, EventSystem& events)
{
    std::vector<InputEvent> pending;
    while (!driver.QuitRequested()) {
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
            case InputEvent::Kind::Resized:
                break;
            default:
                events.Process(e);
                break;
            }
        }
        if (driver.QuitRequested()) break;
        driver.RunFrame();
        events.EndFrame();
        window.Present();
        const int fps = driver.TargetFrameRate() > 0 ? driver.TargetFrameRate() : 60;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                             static_cast<double>(SDL_GetPerformanceFrequency());
        const double budget = 1.0 / fps;
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
    driver.Shutdown();
}

} // namespace Platform
