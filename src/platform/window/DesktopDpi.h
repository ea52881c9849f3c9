#pragma once

// The DPI the desktop asks applications to draw at. SDL2 scales windows for
// HiDPI by itself on Wayland and macOS (window sizes there are in points), but
// on X11 a window's size is in pixels and SDL2 knows the DPI only where RandR
// reports the monitor's size. So on X11 the DPI comes, in this order, from the
// Xft.dpi resource (what desktops set when the user picks a scale), from SDL,
// and from the X screen's own size in millimetres (what `Xvfb -dpi` sets).

#include <string_view>

namespace Platform {

// The value of "Xft.dpi" in an X resource string ("Xft.dpi:\t192\n..."); 0
// when it is absent or not a positive number.
float ParseXftDpi(std::string_view resources);

// The X11 desktop's DPI for SDL's display `display`, read as above; 0 when
// it cannot be known (then the window takes 96).
float X11DesktopDpi(int display);

} // namespace Platform
