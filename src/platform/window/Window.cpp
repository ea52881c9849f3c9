/*
 * Owns the SDL window and GL context and turns SDL's event queue into canvas-space input. Open
 * sets hints and attributes, creates the window, then the context, and finally records the
 * windowed geometry before any switch to fullscreen. After that, size changes go through
 * RefreshDrawableSize, which keeps the drawable size and the scaler in step, and PollEvents maps
 * pointer positions through that scaler. The fullscreen flag also guards the remembered geometry,
 * so it is changed before SDL is told to switch.
 */
#include "platform/window/Window.h"

#include "platform/log/Log.h"
#include "platform/window/DesktopDpi.h"
#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>

namespace Platform {

namespace {

// Every display's usable area and DPI. Only X11 windows are sized in pixels;
// elsewhere SDL sizes them in points and scales for HiDPI itself, so the DPI
// stays unknown (1:1) there.
std::vector<DisplayArea> ReadDisplays()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool pixels = driver != nullptr && std::strcmp(driver, "x11") == 0;
    std::vector<DisplayArea> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect usable{};
        // A display that fails here is left out, so the list may be shorter than SDL's count, or
        // empty.
        if (SDL_GetDisplayUsableBounds(i, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
            Log::Warning("video: display {} has no usable area: {}", i, SDL_GetError());
            continue;
        }
        // The DPI is asked for by SDL's own index, which can differ from the position in this list
        // once a display was skipped.
        displays.push_back({{usable.x, usable.y, usable.w, usable.h}, pixels ? X11DesktopDpi(i) : 0.0f});
    }
    return displays;
}

} // namespace

// Defined here so that the header needs no SDL types. Both members stay null until Open fills
// them.
struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

std::unique_ptr<Window> Window::Open(const Options& options, std::string* error, const Placement* placement)
{
    // SDL picks its video driver during initialisation, so this hint has to come first.
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (!options.desktopId.empty()) {
        // SDL reads the window class from these when it creates a window.
        ::setenv("SDL_VIDEO_X11_WMCLASS", options.desktopId.c_str(), 0);
        ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.desktopId.c_str(), 0);
    }
    // The game handles SIGTERM and SIGINT itself (QuitSignals), in the window and headless alike.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("video: cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so setting them later
    // would not affect either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.headless) flags |= SDL_WINDOW_HIDDEN;

    std::unique_ptr<Window> window(new Window());
    window->handles_ = std::make_unique<Handles>();
    window->headless_ = options.headless;
    // The centring values travel in the position fields as ordinary integers and reach
    // SDL_CreateWindow unchanged unless a placement replaces the whole geometry.
    WindowGeometry geometry{{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                             options.width, options.height},
                            false};
    // A headless run ignores the placement and keeps exactly the size from the options.
    const bool fitted = placement != nullptr && !options.headless;
    if (fitted) {
        const std::vector<DisplayArea> displays = ReadDisplays();
        // The choice is made even when no display could be read; only the log line needs a first
        // display.
        geometry = WindowFit::Choose(displays, placement->saved);
        if (!displays.empty()) {
            const DisplayArea& first = displays.front();
            Log::Info("video: window {}x{} at {},{} (usable area {}x{} at {},{}, {:.0f} dpi){}", geometry.client.width,
                      geometry.client.height, geometry.client.x, geometry.client.y, first.usable.width,
                      first.usable.height, first.usable.x, first.usable.y, first.dpi,
                      geometry.fullscreen ? ", fullscreen" : "");
        }
    }
    window->handles_->window = SDL_CreateWindow(options.title.c_str(), geometry.client.x, geometry.client.y,
                                                geometry.client.width, geometry.client.height, flags);
    if (!window->handles_->window) {
        if (error) *error = std::string("video: cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The context needs an existing window, and the glGetString calls further down need the
    // context to be current.
    window->handles_->context = SDL_GL_CreateContext(window->handles_->window);
    if (!window->handles_->context) {
        if (error) *error = std::string("video: no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window->handles_->window);
        window->handles_->window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->handles_->window, window->handles_->context);
    // The swap interval applies to the current context, so it follows SDL_GL_MakeCurrent.
    if (!options.headless) SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    Log::Info("video: {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (fitted) {
        // The minimum height is derived from the minimum width by the point ratio, so the smallest
        // window keeps those proportions. Windows opened at the options' size get no minimum.
        SDL_SetWindowMinimumSize(window->handles_->window, WindowFit::kMinimumWidth,
                                 WindowFit::kMinimumWidth * WindowFit::kPointHeight / WindowFit::kPointWidth);
    }
    // This must precede the fullscreen switch: afterwards the guard in RememberWindowedGeometry
    // would return early and leave no windowed place to save.
    window->RememberWindowedGeometry();
    if (geometry.fullscreen) window->ToggleFullscreen();
    // ToggleFullscreen refreshes by itself, but a window that starts windowed has had no drawable
    // size set yet.
    window->RefreshDrawableSize();
    return window;
}

void Window::RememberWindowedGeometry()
{
    // A fullscreen or maximised window says nothing of the size to come back to.
    if (fullscreen_ || (SDL_GetWindowFlags(handles_->window) & SDL_WINDOW_MAXIMIZED) != 0) return;
    // Position and size are taken together, so a move or a resize alone still stores a matching
    // pair.
    SDL_GetWindowPosition(handles_->window, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(handles_->window, &windowed_.width, &windowed_.height);
}

Window::~Window()
{
    if (!handles_) return;
    // The context goes before the window it was created for, and the video subsystem last, as both
    // depend on it.
    if (handles_->context) SDL_GL_DeleteContext(handles_->context);
    if (handles_->window) SDL_DestroyWindow(handles_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::RefreshDrawableSize()
{
    SDL_GL_GetDrawableSize(handles_->window, &drawableWidth_, &drawableHeight_);
    // When SDL reports no usable drawable size, the window's size stands in, which amounts to a
    // scale of one pixel per point.
    if (drawableWidth_ <= 0 || drawableHeight_ <= 0)
        SDL_GetWindowSize(handles_->window, &drawableWidth_, &drawableHeight_);
    scaler_.SetDrawableSize(drawableWidth_, drawableHeight_);
}

void Window::SetSize(int width, int height)
{
    SDL_SetWindowSize(handles_->window, width, height);
    // Refreshing at once lets the caller use the new drawable size without waiting for the size
    // event to be polled.
    RefreshDrawableSize();
}

void Window::ToggleFullscreen()
{
    // The flag flips before SDL switches, so size and move events that follow on entering
    // fullscreen are already ignored by RememberWindowedGeometry.
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(handles_->window, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    RefreshDrawableSize();
}

void Window::LeaveFullscreen()
{
    // The check makes repeated calls harmless; a bare toggle would enter fullscreen from a window.
    if (fullscreen_) ToggleFullscreen();
}

void Window::Raise()
{
    if (handles_->window != nullptr) {
        SDL_RestoreWindow(handles_->window);
        SDL_RaiseWindow(handles_->window);
    }
}

// With a swap interval of 1 this may wait for the display's refresh, which paces the frame loop.
void Window::Present() { SDL_GL_SwapWindow(handles_->window); }

void Window::WaitForEvent(int milliseconds)
{
    // A script-driven headless run is never slowed by waiting, and a zero or negative time returns
    // at once as well.
    if (headless_ || milliseconds <= 0) return;
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

void Window::PollEvents(std::vector<InputEvent>& out)
{
    SDL_Event e;
    // Mouse coordinates are in window points; the drawable may be larger (HiDPI).
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(handles_->window, &windowW, &windowH);
    // With a window 414 points wide and a drawable of 828 pixels, sx is 2, so a click at x = 100
    // is looked up at pixel 200.
    auto toCanvas = [&](float px, float py) {
        const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(std::max(windowW, 1));
        const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(std::max(windowH, 1));
        return scaler_.WindowToCanvas({px * sx, py * sy});
    };
    // SDL gives finger positions as fractions of the window, 0 to 1, so they are multiplied by the
    // drawable size directly and need no point-to-pixel factor.
    auto fingerToCanvas = [&](float nx, float ny) {
        return scaler_.WindowToCanvas({nx * drawableWidth_, ny * drawableHeight_});
    };
    while (SDL_PollEvent(&e)) {
        // A fresh event for each round keeps a key, text or position from leaking into the next
        // one.
        InputEvent ev;
        switch (e.type) {
        case SDL_QUIT:
            // Closing is only reported; the window stays open until its owner destroys it.
            ev.kind = InputEvent::Kind::Quit;
            out.push_back(ev);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                ev.kind = InputEvent::Kind::FocusLost;
                out.push_back(ev);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                ev.kind = InputEvent::Kind::FocusGained;
                out.push_back(ev);
            } else if (e.window.event == SDL_WINDOWEVENT_MOVED) {
                // A move updates the geometry to save but produces no input event.
                RememberWindowedGeometry();
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                ev.kind = InputEvent::Kind::Hidden;
                out.push_back(ev);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                       e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                ev.kind = InputEvent::Kind::Shown;
                out.push_back(ev);
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // SDL sends this event for resizes by the user and by program calls alike. The
                // drawable size is refreshed before Resized is queued, so whoever handles that
                // event reads the new size.
                RememberWindowedGeometry();
                RefreshDrawableSize();
                ev.kind = InputEvent::Kind::Resized;
                out.push_back(ev);
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                ev.kind = InputEvent::Kind::Exposed;
                out.push_back(ev);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The press alone becomes Back. The release of this button falls through to the next
            // check and is dropped there, so one click gives one event.
            if (e.button.button == SDL_BUTTON_X1 && e.type == SDL_MOUSEBUTTONDOWN) {
                ev.kind = InputEvent::Kind::KeyDown;
                ev.key = Key::Back;
                out.push_back(ev);
                break;
            }
            // SDL can also report touches as mouse events. They are dropped because the finger
            // cases below already deliver them; keeping both would give each tap two presses.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
            mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
            ev.kind = mouseDown_ ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
            ev.position = toCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            out.push_back(ev);
            break;
        case SDL_MOUSEMOTION:
            // Moves are reported with or without a button held, except those SDL makes up from
            // touches.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            ev.kind = InputEvent::Kind::PointerMove;
            ev.position = toCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            out.push_back(ev);
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            // The cursor position is queried separately, so that the scroll can be aimed at what
            // lies under it. A turn away from the user, y = 1 in SDL, leaves as -120.
            SDL_GetMouseState(&mx, &my);
            ev.kind = InputEvent::Kind::Wheel;
            ev.position = toCanvas(static_cast<float>(mx), static_cast<float>(my));
            // One notch moves about three lines of chat.
            ev.wheel = static_cast<float>(e.wheel.y) * -120.0f;
            out.push_back(ev);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            ev.kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
                      : e.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                               : InputEvent::Kind::PointerMove;
            ev.position = fingerToCanvas(e.tfinger.x, e.tfinger.y);
            // Finger ids are folded into a small range starting at 1, while mouse events leave the
            // field at its default: id 10 gives 1 + 10 % 8 = 3.
            ev.pointerId = 1 + static_cast<int>(e.tfinger.fingerId % 8);
            out.push_back(ev);
            break;
        case SDL_KEYDOWN:
            ev.kind = InputEvent::Kind::KeyDown;
            switch (e.key.keysym.sym) {
            case SDLK_ESCAPE:
            case SDLK_AC_BACK:
                ev.key = Key::Back;
                break;
            case SDLK_F11:
                ev.key = Key::ToggleFullscreen;
                // The switch happens in the middle of the loop, so the size events it causes are
                // picked up by this loop or by the next call.
                ToggleFullscreen();
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                ev.key = Key::Return;
                break;
            case SDLK_BACKSPACE:
                ev.key = Key::Backspace;
                break;
            case SDLK_TAB:
                ev.key = Key::Tab;
                break;
            case SDLK_UP:
                ev.key = Key::Up;
                break;
            case SDLK_DOWN:
                ev.key = Key::Down;
                break;
            case SDLK_LEFT:
                ev.key = Key::Left;
                break;
            case SDLK_RIGHT:
                ev.key = Key::Right;
                break;
            case SDLK_PAGEUP:
                ev.key = Key::PageUp;
                break;
            case SDLK_PAGEDOWN:
                ev.key = Key::PageDown;
                break;
            case SDLK_HOME:
                ev.key = Key::Home;
                break;
            case SDLK_END:
                ev.key = Key::End;
                break;
            case SDLK_1:
            case SDLK_KP_1:
                ev.key = Key::Digit1;
                break;
            case SDLK_2:
            case SDLK_KP_2:
                ev.key = Key::Digit2;
                break;
            default:
                // An unlisted key is still queued, so a handler can react to any key press.
                ev.key = Key::Other;
                break;
            }
            ev.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
            out.push_back(ev);
            break;
        case SDL_TEXTINPUT:
            // Typed characters arrive here as UTF-8, apart from their key events: typing 1 can
            // yield both a KeyDown with Digit1 and a Text event.
            ev.kind = InputEvent::Kind::Text;
            ev.text = e.text.text;
            out.push_back(ev);
            break;
        default:
            break;
        }
    }
}

} // namespace Platform
