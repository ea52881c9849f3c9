#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/window/CanvasScaler.h"

namespace Platform {

// The game's one window with its OpenGL 3.3 core context (through SDL2 and
// libepoxy): portrait, resizable, HiDPI aware, letterboxing the canvas, with
// F11 toggling fullscreen. Headless runs make the same window on SDL's
// offscreen video driver (EGL), so the whole renderer runs without a display.
// Translates SDL events into canvas-space input events: mouse button 1 and
// touches are the pointer, Escape is "back", focus and close become the focus
// and quit notifications.
class Window {
public:
    struct Options {
        std::string title = "Ossel";
        int width = 414;
        int height = 896;
        bool headless = false;
        bool vsync = true;
    };

    // Opens the window and its context; returns null and fills `error` when SDL or
    // GL 3.3 core cannot be had.
    static std::unique_ptr<Window> Open(const Options& options, std::string* error);
    ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Reads every pending SDL event into `out` (appends). F11 toggles fullscreen
    // here and is also reported. Escape and the mouse's back button are
    // reported as Back.
    void PollEvents(std::vector<InputEvent>& out);
    // Shows the frame drawn into the default framebuffer.
    void Present();
    void ToggleFullscreen();
    // Brings the window to the front (restored if minimised), as far as the
    // window manager lets it.
    void Raise();
    // Back to the window from fullscreen; nothing when windowed.
    void LeaveFullscreen();
    bool Fullscreen() const { return fullscreen_; }
    // Resizes the window (headless runs use it for the script's drawable size).
    void SetSize(int width, int height);

    int DrawableWidth() const { return drawableWidth_; }
    int DrawableHeight() const { return drawableHeight_; }
    const CanvasScaler& Scaler() const { return scaler_; }
    bool Headless() const { return headless_; }

private:
    Window() = default;
    void RefreshDrawableSize();

    struct Handles;
    std::unique_ptr<Handles> handles_;
    CanvasScaler scaler_;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    bool headless_ = false;
    bool fullscreen_ = false;
    bool mouseDown_ = false;
};

} // namespace Platform
