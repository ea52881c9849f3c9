/*
 * Fits the canvas into the drawable at one scale and maps points through the resulting viewport.
 * Both conversions go through a bottom-up y, since window pixels count from the top.
 */
#include "platform/window/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Platform {

void CanvasScaler::SetDrawableSize(int width, int height)
{
    drawable_ = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    // The tighter axis decides: 1920 x 1080 gives 0.4018 by height, so a viewport 499 wide
    // starting at x = 710.
    scale_ = std::min(drawable_.x / canvas_.x, drawable_.y / canvas_.y);
    const float w = std::round(canvas_.x * scale_);
    const float h = std::round(canvas_.y * scale_);
    viewport_ = {std::floor((drawable_.x - w) * 0.5f), std::floor((drawable_.y - h) * 0.5f), w, h};
}

Vector2 CanvasScaler::WindowToCanvas(Vector2 pixel) const
{
    const float fromBottom = drawable_.y - pixel.y;
    return {(pixel.x - viewport_.x) / viewport_.width * canvas_.x,
            (fromBottom - viewport_.y) / viewport_.height * canvas_.y};
}

Vector2 CanvasScaler::CanvasToWindow(Vector2 canvasPoint) const
{
    const float x = viewport_.x + canvasPoint.x / canvas_.x * viewport_.width;
    const float fromBottom = viewport_.y + canvasPoint.y / canvas_.y * viewport_.height;
    return {x, drawable_.y - fromBottom};
}

} // namespace Platform
