#pragma once

// Where the game's portrait window opens: the arithmetic, with no SDL in it.
// The window is the phone's portrait shape (414 x 896 points at 96 dpi),
// scaled for the display's DPI and shrunk, keeping its shape, until it and
// its title bar fit the display's usable area (the screen less panels and
// docks); it opens centred there. A geometry saved by an earlier run is kept
// when it still lies wholly inside the usable area of some display, else the
// fitted default replaces it (a monitor unplugged, a resolution lowered).

#include <optional>
#include <vector>

namespace Platform {

// Pixels on the desktop: x right, y down, as the window system counts them.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Contains(const PixelRect& other) const
    {
        return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
               other.y + other.height <= y + height;
    }
    bool operator==(const PixelRect&) const = default;
};

// One display as the window system reports it.
struct DisplayArea {
    PixelRect usable;
    // Dots per inch; 0 when the system does not say (taken as 96).
    float dpi = 0.0f;
};

// The window's client area (without the frame the window manager adds) and
// whether it is fullscreen.
struct WindowGeometry {
    PixelRect client;
    bool fullscreen = false;
    bool operator==(const WindowGeometry&) const = default;
};

struct WindowFit {
    // The portrait window at 96 dpi, in points.
    static constexpr int kPointWidth = 414;
    static constexpr int kPointHeight = 896;
    // Room kept for the window manager's frame before the window is mapped
    // (when its real size cannot be asked yet), in points: a title bar above,
    // thin borders elsewhere.
    static constexpr int kTitleBarPoints = 32;
    static constexpr int kBorderPoints = 4;
    // Below this the chat cannot be read at all; a smaller usable area still
    // gets a window this size, at the area's top-left corner.
    static constexpr int kMinimumWidth = 180;

    // The display's scale: its DPI over 96, in quarter steps, from 1 to 4
    // (an unknown or silly DPI counts as 96).
    static float ScaleFor(float dpi);

    // The default window on `display`: portrait, DPI-scaled, fitting the
    // usable area with its frame, centred.
    static PixelRect Default(const DisplayArea& display);

    // The geometry to open with: `saved` when it lies inside the usable area of
    // one of `displays` (fullscreen state kept), else the default on the first
    // display (a saved fullscreen state is kept on it too). No displays: the
    // portrait size at the origin.
    static WindowGeometry Choose(const std::vector<DisplayArea>& displays, const std::optional<WindowGeometry>& saved);
};

} // namespace Platform
