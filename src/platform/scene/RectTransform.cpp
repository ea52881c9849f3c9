/*
 * Computes layout rectangles on demand from anchors, pivot, size delta and anchored position.
 * Nothing is cached: LocalRect asks each parent for its own LocalRect up to the root, so a changed
 * ancestor shows in the next read. RectIn lays out inside one parent, and WorldRect goes on to
 * canvas space by chaining the pivots and scales of the ancestors.
 */
#include "platform/scene/RectTransform.h"

#include <cmath>

#include "platform/scene/GameObject.h"

namespace Platform {

namespace {

// Maps a point of an object's local (pivot-relative, unscaled) space to canvas space.
struct Placement {
    Vector2 scale{1.0F, 1.0F};
    Vector2 translation{};

    Vector2 Apply(Vector2 p) const { return p.Scaled(scale) + translation; }
};

// Recurses up to the root. The pivot point is mapped by the parent's placement alone; this
// object's scale joins only the returned scale, so it stretches the rectangle without moving its
// pivot.
Placement PlacementOf(const RectTransform& t)
{
    const GameObject* parent = t.Object().Parent();
    const Placement parentPlacement = parent != nullptr ? PlacementOf(parent->Transform()) : Placement{};
    const Rect parentLocal = parent != nullptr ? parent->Transform().LocalRect() : Rect{};
    const Rect inParent = t.RectIn(parentLocal);
    const Vector2 pivotPoint = inParent.Min() + inParent.Size().Scaled(t.Pivot());
    const Vector3 s = t.LocalScale();
    return Placement{parentPlacement.scale.Scaled({s.x, s.y}), parentPlacement.Apply(pivotPoint)};
}

Rect Place(const Placement& placement, const Rect& local)
{
    // A negative scale swaps the corners, so they are sorted again: x from -50 to 50 at scale -1
    // maps to 50 and -50.
    const Vector2 a = placement.Apply(local.Min());
    const Vector2 b = placement.Apply(local.Max());
    return Rect::FromMinMax({std::fmin(a.x, b.x), std::fmin(a.y, b.y)}, {std::fmax(a.x, b.x), std::fmax(a.y, b.y)});
}

} // namespace

Vector2 RectTransform::OffsetMin() const { return m_AnchoredPosition - m_SizeDelta.Scaled(m_Pivot); }

void RectTransform::SetOffsetMin(Vector2 v)
{
    const Vector2 shift = v - OffsetMin();
    // With size 100, pivot 0.5 and position 0 the offset is -50. Setting -30 shifts by 20: size
    // 80, position 10, and the upper-right corner stays at 10 + 40 = 50.
    m_SizeDelta -= shift;
    m_AnchoredPosition += shift.Scaled(Vector2{1.0F, 1.0F} - m_Pivot);
}

Vector2 RectTransform::OffsetMax() const
{
    return m_AnchoredPosition + m_SizeDelta.Scaled(Vector2{1.0F, 1.0F} - m_Pivot);
}

void RectTransform::SetOffsetMax(Vector2 v)
{
    const Vector2 shift = v - OffsetMax();
    m_SizeDelta += shift;
    m_AnchoredPosition += shift.Scaled(m_Pivot);
}

Rect RectTransform::ParentLocalRect() const
{
    const GameObject* parent = m_Owner->Parent();
    return parent != nullptr ? parent->Transform().LocalRect() : Rect{};
}

Vector3 RectTransform::LocalPosition() const
{
    const Rect inParent = RectIn(ParentLocalRect());
    const Vector2 pivotPoint = inParent.Min() + inParent.Size().Scaled(m_Pivot);
    return Vector3(pivotPoint, m_LocalZ);
}

void RectTransform::SetLocalPosition(Vector3 v)
{
    const Vector3 current = LocalPosition();
    // anchoredPosition moves the pivot one to one, so adding the difference is enough for any
    // anchors.
    m_AnchoredPosition += v.XY() - current.XY();
    m_LocalZ = v.z;
}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const
{
    return parentSize.Scaled(m_AnchorMax - m_AnchorMin) + m_SizeDelta;
}

Rect RectTransform::RectIn(const Rect& parentRect) const
{
    const Vector2 anchorMinPos = parentRect.Min() + parentRect.Size().Scaled(m_AnchorMin);
    const Vector2 anchorMaxPos = parentRect.Min() + parentRect.Size().Scaled(m_AnchorMax);
    const Vector2 size = anchorMaxPos - anchorMinPos + m_SizeDelta;
    // For a parent spanning x -100 to 100, anchors 0 and 1, sizeDelta -20 and pivot 0.5: size 180,
    // pivot at 0, left edge at -90.
    const Vector2 pivotPos = anchorMinPos + (anchorMaxPos - anchorMinPos).Scaled(m_Pivot) + m_AnchoredPosition;
    const Vector2 min = pivotPos - size.Scaled(m_Pivot);
    return Rect{min.x, min.y, size.x, size.y};
}

Rect RectTransform::LocalRect() const
{
    const Vector2 size = SizeIn(ParentLocalRect().Size());
    const Vector2 min = -size.Scaled(m_Pivot);
    return Rect{min.x, min.y, size.x, size.y};
}

Rect RectTransform::WorldRect() const { return Place(PlacementOf(*this), LocalRect()); }

Rect RectTransform::ParentWorldRect() const
{
    const GameObject* parent = m_Owner->Parent();
    return parent != nullptr ? parent->Transform().WorldRect() : Rect{};
}

} // namespace Platform
