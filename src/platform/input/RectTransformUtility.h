#pragma once

#include "platform/core/Vector2.h"

namespace Platform {

class Camera;
class RectTransform;

// Conversions between pointer positions and rectangles.
class RectTransformUtility {
public:
    // Converts a pointer position (canvas units) into the rectangle's local space
    // (pivot at the origin, rotation and scale undone). The camera is the one the
    // event was seen through; the overlay canvas passes null. False when the
    // rectangle is collapsed (zero scale) and has no local space.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    // Whether a pointer position falls inside the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
};

} // namespace Platform
