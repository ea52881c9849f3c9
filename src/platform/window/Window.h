#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/window/CanvasScaler.h"
#include "platform/window/WindowFit.h"

namespace Platform {

// The game's one window with its OpenGL 3.3 core context (through SDL2 and
// libepoxy): portrait, resizable, HiDPI aware, letterboxing the canvas, with
// F11 toggling fullscreen. Headless runs make the same window on SDL's
// offscreen video driver (EGL), so the whole renderer runs without a display.
// Translates SDL events into canvas-space input events: mouse button 1 and
// touches are the pointer, Escape is "back", focus and close become the focus
// and quit notifications, minimising and hiding (and showing again) the
// visibility notifications. A window on a display opens where WindowFit puts
// it: the size and place saved by the last run while a display still holds
// them, else fitted to the first display's usable area and DPI.
class Window {
public:
    struct Options {
        std::string title = "Ossel";
        int width = 414;
        int height = 896;
        bool headless = false;
        bool vsync = true;
        // Names the window for the desktop (the X11 window class, the Wayland
        // app id), which matches it with its menu entry and that entry's icon;
        // empty keeps the executable's name. SDL_VIDEO_X11_WMCLASS and
        // SDL_VIDEO_WAYLAND_WMCLASS, when set, still win.
        std::string desktopId{};
    };
    // A window on a display placed by WindowFit: where `saved` says while a
    // display still holds it (fullscreen if it was), else fitted to the first
    // display; the options' width and height are then unused.
    struct Placement {
        std::optional<WindowGeometry> saved;
    };

    // Opens the window and its context, placed by `placement` when one is given
    // (and the window is not headless), else centred at the options' size;
    // returns null and fills `error` when SDL or GL 3.3 core cannot be had.
    static std::unique_ptr<Window> Open(const Options& options, std::string* error,
                                        const Placement* placement = nullptr);
    ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Reads every pending SDL event into `out` (appends). F11 toggles fullscreen
    // here and is also reported. Escape and the mouse's back button are
    // reported as Back.
    void PollEvents(std::vector<InputEvent>& out);
    // Shows the frame drawn into the default framebuffer.
    void Present();
    // Sleeps until an event is queued or the time has passed (the event stays
    // queued for PollEvents). Returns at once offscreen.
    void WaitForEvent(int milliseconds);
    void ToggleFullscreen();
    // Brings the window to the front (restored if minimised), as far as the
    // window manager lets it.
    void Raise();
    // Back to the window from fullscreen; nothing when windowed.
    void LeaveFullscreen();
    bool Fullscreen() const { return fullscreen_; }
    // The window's place and size when last windowed, and whether it is
    // fullscreen now: what the next launch opens with.
    WindowGeometry Geometry() const { return {windowed_, fullscreen_}; }
    // Resizes the window (headless runs use it for the script's drawable size).
    void SetSize(int width, int height);

    int DrawableWidth() const { return drawableWidth_; }
    int DrawableHeight() const { return drawableHeight_; }
    const CanvasScaler& Scaler() const { return scaler_; }
    bool Headless() const { return headless_; }

private:
    Window() = default;
    void RefreshDrawableSize();
    void RememberWindowedGeometry();

    struct Handles;
    std::unique_ptr<Handles> handles_;
    CanvasScaler scaler_;
    PixelRect windowed_;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    bool headless_ = false;
    bool fullscreen_ = false;
    bool mouseDown_ = false;
};

} // namespace Platform
