#pragma once

#include "platform/core/Rect.h"
#include "platform/scene/RectTransform.h"
#include "platform/widgets/Affine2D.h"

namespace Platform {

// Where an object's rectangle is on the canvas: the map from its local space
// (pivot at the origin) to canvas units, and its local rectangle. Rotation is
// included, unlike RectTransform::WorldRect.
struct UiPlacement {
    Affine2D toCanvas;
    Rect local;
};

// Computes placements from the root down.
class UiSpace {
public:
    // The placement of an object (walks its ancestors).
    static UiPlacement Of(const RectTransform& transform);
    // The placement of a child given its parent's placement.
    static UiPlacement Child(const UiPlacement& parent, const RectTransform& child);
    // The axis-aligned canvas bounds of a placed rectangle.
    static Rect Bounds(const UiPlacement& placement);
};

} // namespace Platform
