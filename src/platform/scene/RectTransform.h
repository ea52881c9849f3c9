#pragma once

// The rectangle transform every scene object carries: where its rectangle
// sits inside the parent's rectangle. The rectangle's corners follow two
// anchors (fractions of the parent's rectangle); `sizeDelta` is the size added
// to the distance between the anchors and `anchoredPosition` moves the pivot
// away from the anchor reference point. Offsets are the same values read as
// the distances of the lower-left and upper-right corners from their anchors.
// Rotation and scale act around the pivot and are applied by the renderer;
// the layout rectangles computed here ignore rotation.
//
// Coordinates are canvas units with y pointing up. A root object's parent
// rectangle is empty at the origin, so a root's rectangle is its sizeDelta
// placed with its pivot at anchoredPosition (the canvas root sets its size
// that way).

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace Platform {

class GameObject;

class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : m_Owner(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    // The scene object this transform belongs to.
    GameObject& Object() const { return *m_Owner; }

    Vector2 AnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 v) { m_AnchorMin = v; }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 v) { m_AnchorMax = v; }
    // Sets both anchors to one point (a fixed-size rectangle).
    void SetAnchors(Vector2 min, Vector2 max)
    {
        m_AnchorMin = min;
        m_AnchorMax = max;
    }
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 v) { m_Pivot = v; }
    Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { m_AnchoredPosition = v; }
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 v) { m_SizeDelta = v; }

    // Lower-left corner relative to the lower-left anchor.
    Vector2 OffsetMin() const;
    // Moves the lower-left corner, keeping the upper-right corner in place.
    void SetOffsetMin(Vector2 v);
    // Upper-right corner relative to the upper-right anchor.
    Vector2 OffsetMax() const;
    // Moves the upper-right corner, keeping the lower-left corner in place.
    void SetOffsetMax(Vector2 v);

    // Position of the pivot relative to the parent's pivot (z is kept as set).
    // Reading and writing it uses the parent's current rectangle.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 v);

    // Euler angles in degrees (z turns the rectangle in the canvas plane).
    Vector3 LocalEulerAngles() const { return m_LocalEulerAngles; }
    void SetLocalEulerAngles(Vector3 v) { m_LocalEulerAngles = v; }
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 v) { m_LocalScale = v; }

    // Size of the rectangle inside a parent rectangle of size `parentSize`.
    Vector2 SizeIn(Vector2 parentSize) const;
    // The rectangle in the coordinates of the given parent rectangle (unscaled).
    Rect RectIn(const Rect& parentRect) const;
    // The rectangle relative to its own pivot: x = -pivot.x * width, and so on.
    Rect LocalRect() const;
    // The rectangle in canvas coordinates: each ancestor's rectangle is laid
    // out in its parent's, and the scales of this object and its ancestors are
    // applied around their pivots.
    Rect WorldRect() const;
    // The parent's rectangle in canvas coordinates, or the empty root rectangle.
    Rect ParentWorldRect() const;

private:
    // The parent's own rectangle relative to its pivot (empty for roots).
    Rect ParentLocalRect() const;

    GameObject* m_Owner;
    Vector2 m_AnchorMin{0.5F, 0.5F};
    Vector2 m_AnchorMax{0.5F, 0.5F};
    Vector2 m_Pivot{0.5F, 0.5F};
    Vector2 m_AnchoredPosition{};
    Vector2 m_SizeDelta{100.0F, 100.0F};
    float m_LocalZ = 0.0F;
    Vector3 m_LocalEulerAngles{};
    Vector3 m_LocalScale{1.0F, 1.0F, 1.0F};
};

} // namespace Platform
