/*
 * Works out where the game window opens and how large it is. Choose is the entry: it returns a
 * saved geometry that still fits a display, or asks Default for a new one, which takes its scale
 * from ScaleFor. No state is kept between calls.
 */
#include "platform/window/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace Platform {

float WindowFit::ScaleFor(float dpi)
{
    // NaN compares false with both bounds, so without the finite test it would pass the range
    // check and reach the rounding.
    if (!std::isfinite(dpi) || dpi < 24.0f || dpi > 1200.0f) {
        return 1.0f;
    }
    // For example, 110 dpi gives 4.58 quarters, rounded to 5, so a scale of 1.25; 72 dpi gives
    // 0.75, raised to 1.
    return std::clamp(std::round(dpi / 96.0f * 4.0f) / 4.0f, 1.0f, 4.0f);
}

PixelRect WindowFit::Default(const DisplayArea& display)
{
    const float scale = ScaleFor(display.dpi);
    const int titleBar = static_cast<int>(std::lround(kTitleBarPoints * scale));
    const int border = static_cast<int>(std::lround(kBorderPoints * scale));
    const int roomW = display.usable.width - 2 * border;
    const int roomH = display.usable.height - titleBar - border;
    double width = kPointWidth * scale;
    double height = kPointHeight * scale;
    // The 1.0 keeps a roomy display from enlarging the window. At 96 dpi a 1366 x 728 area leaves
    // 692 pixels of height, so shrink is 692 / 896 and the client becomes 319 x 692.
    const double shrink = std::min({1.0, roomW / width, roomH / height});
    width *= shrink;
    height *= shrink;
    // Rounded down, so that rounding never pushes a fitted window past the
    // area; the nudge keeps an exact fit (732.0 computed as 731.9999) whole.
    constexpr double kNudge = 1e-6;
    const int fittedWidth = static_cast<int>(std::floor(width + kNudge));
    // An area smaller than the frame makes the room, and so the fitted width, negative; that case
    // ends here too, with a client of 180 x 390.
    if (fittedWidth < kMinimumWidth) {
        return {display.usable.x, display.usable.y, kMinimumWidth,
                static_cast<int>(std::lround(kMinimumWidth * static_cast<double>(kPointHeight) / kPointWidth))};
    }
    PixelRect client{0, 0, fittedWidth, static_cast<int>(std::floor(height + kNudge))};
    client.x = display.usable.x + border + (roomW - client.width) / 2;
    client.y = display.usable.y + titleBar + (roomH - client.height) / 2;
    return client;
}

WindowGeometry WindowFit::Choose(const std::vector<DisplayArea>& displays, const std::optional<WindowGeometry>& saved)
{
    if (displays.empty()) {
        return {PixelRect{0, 0, kPointWidth, kPointHeight}, saved && saved->fullscreen};
    }
    if (saved && saved->client.width >= kMinimumWidth && saved->client.height > 0) {
        for (const DisplayArea& display : displays) {
            if (display.usable.Contains(saved->client)) {
                return *saved;
            }
        }
    }
    return {Default(displays.front()), saved && saved->fullscreen};
}

} // namespace Platform
