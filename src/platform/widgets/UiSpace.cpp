/*
 * Places UI rectangles on the canvas by composing one map per object, from the root down. Of
 * recurses to the topmost ancestor, then Child adds each level on the way back; Bounds flattens
 * the result into an upright rectangle.
 */
#include "platform/widgets/UiSpace.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace Platform {

UiPlacement UiSpace::Child(const UiPlacement& parent, const RectTransform& child)
{
    const Rect inParent = child.RectIn(parent.local);
    const Vector2 pivot = child.Pivot();
    const Vector2 pivotPoint = inParent.Min() + inParent.Size().Scaled(pivot);
    const Vector3 scale = child.LocalScale();
    const Affine2D local = Affine2D::Placement(pivotPoint, child.LocalEulerAngles().z, {scale.x, scale.y});
    // The local origin is the pivot: width 200 with pivot 0.25 spans x from -50 to 150.
    const Rect rect{-inParent.width * pivot.x, -inParent.height * pivot.y, inParent.width, inParent.height};
    return {parent.toCanvas * local, rect};
}

UiPlacement UiSpace::Of(const RectTransform& transform)
{
    const GameObject* parent = transform.Object().Parent();
    // The recursion ends at an object without a parent.
    const UiPlacement parentPlacement = parent ? Of(parent->Transform()) : UiPlacement{Affine2D{}, Rect{}};
    return Child(parentPlacement, transform);
}

Rect UiSpace::Bounds(const UiPlacement& p)
{
    // Rotation can make any corner the extreme one, so all four are mapped.
    const Vector2 corners[4] = {
        p.toCanvas.Apply(p.local.Min()), p.toCanvas.Apply({p.local.x, p.local.y + p.local.height}),
        p.toCanvas.Apply(p.local.Max()), p.toCanvas.Apply({p.local.x + p.local.width, p.local.y})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

} // namespace Platform
