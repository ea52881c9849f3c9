#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

namespace Platform {

// Fits the portrait canvas (reference resolution 1242 x 2688) into a drawable
// of any size: the canvas keeps its proportions and is centred, the rest of the
// drawable is letterboxed. Converts window pixels (origin top-left, y down) to
// canvas units (origin lower-left, y up) and back. No SDL or GL.
class CanvasScaler {
public:
    static constexpr float kReferenceWidth = 1242.0f;
    static constexpr float kReferenceHeight = 2688.0f;

    CanvasScaler() = default;
    CanvasScaler(float canvasWidth, float canvasHeight) : canvas_{canvasWidth, canvasHeight} {}

    // Sets the drawable size in pixels (after a resize or a HiDPI change).
    void SetDrawableSize(int width, int height);

    Vector2 CanvasSize() const { return canvas_; }
    // The pixel rectangle of the drawable the canvas occupies (y from the bottom, as GL).
    Rect Viewport() const { return viewport_; }
    // Pixels per canvas unit.
    float Scale() const { return scale_; }

    // A window pixel position (top-left origin) as a canvas point; points in the
    // letterbox bars fall outside [0, canvas size].
    Vector2 WindowToCanvas(Vector2 pixel) const;
    // A canvas point as a window pixel position (top-left origin).
    Vector2 CanvasToWindow(Vector2 canvasPoint) const;

private:
    Vector2 canvas_{kReferenceWidth, kReferenceHeight};
    Vector2 drawable_{kReferenceWidth, kReferenceHeight};
    Rect viewport_{0, 0, kReferenceWidth, kReferenceHeight};
    float scale_ = 1.0f;
};

} // namespace Platform
