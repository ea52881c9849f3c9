/*
 * Measures and places children in a row or column, one axis at a time. CalculateLayout adds up the
 * children's sizes along the line, or takes the largest across it, and stores the totals that a
 * parent group reads through GetLayoutSizes. SetLayout divides the actual rectangle using those
 * stored totals, so CalculateLayout must have run for the same axis and the same children first.
 * Both take children from LayoutChildren and sizes from SizesOf, which keeps measuring and placing
 * in agreement.
 */
#include "platform/widgets/LayoutGroup.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/LayoutUtility.h"

namespace Platform {

// Builds a fresh list on each call, so reversing it leaves the object's own child order alone. A
// disabled layout element cannot take its object out of the layout.
std::vector<GameObject*> LayoutGroup::LayoutChildren() const
{
    std::vector<GameObject*> children;
    for (GameObject* child : Object().Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        const LayoutElement* element = child->GetComponent<LayoutElement>();
        if (element && element->Enabled() && element->IgnoreLayout()) continue;
        children.push_back(child);
    }
    if (reverse_) std::reverse(children.begin(), children.end());
    return children;
}

// Reads the anchor as a grid of three columns and three rows, so the enum's order matters: index 5
// gives 5 % 3 = 2, or 1.0 across, and 5 / 3 = 1, or 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const
{
    const int index = static_cast<int>(alignment_);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

float LayoutGroup::Size(int axis) const
{
    const Rect r = Transform().LocalRect();
    return axis == 0 ? r.width : r.height;
}

// Gives the aligned share of the spare room to the start side. With a width of 100, paddings of 10
// and content of 40, the surplus is 40, and centre alignment starts at 10 + 20 = 30.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float required = requiredSpaceWithoutPadding + PaddingTotal(axis);
    const float surplus = Size(axis) - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible)
{
    if (axis == 0) {
        totals_.minWidth = min;
        totals_.preferredWidth = preferred;
        totals_.flexibleWidth = flexible;
    } else {
        totals_.minHeight = min;
        totals_.preferredHeight = preferred;
        totals_.flexibleHeight = flexible;
    }
}

void LayoutGroup::SetChildAlongAxis(GameObject& child, int axis, float position, float size)
{
    RectTransform& t = child.Transform();
    t.SetAnchors({0, 1}, {0, 1});
    Vector2 delta = t.SizeDelta();
    if (size >= 0) {
        if (axis == 0)
            delta.x = size;
        else
            delta.y = size;
        t.SetSizeDelta(delta);
    }
    const float current = axis == 0 ? delta.x : delta.y;
    Vector2 pos = t.AnchoredPosition();
    if (axis == 0)
        pos.x = position + current * t.Pivot().x;
    else
        pos.y = -position - current * (1.0f - t.Pivot().y);
    t.SetAnchoredPosition(pos);
}

LinearLayoutGroup::ChildSizes LinearLayoutGroup::SizesOf(GameObject& child, int axis) const
{
    ChildSizes sizes{};
    // An uncontrolled child reports its size delta as both min and preferred, so squeezing the
    // group cannot shrink its slot. Expansion below may still widen the slot, though not the
    // child.
    if (!control_[axis]) {
        const Vector2 size = child.Transform().SizeDelta();
        sizes.min = sizes.preferred = axis == 0 ? size.x : size.y;
        sizes.flexible = 0;
    } else {
        sizes.min = LayoutUtility::Min(child, axis);
        sizes.preferred = LayoutUtility::Preferred(child, axis);
        sizes.flexible = LayoutUtility::Flexible(child, axis);
    }
    if (expand_[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void LinearLayoutGroup::CalculateLayout(int axis)
{
    const float padding = PaddingTotal(axis);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when the axis runs across the line of children: the width of a column or the height of
    // a row. There the largest child decides, and spacing plays no part.
    const bool across = vertical_ != (axis == 1);
    const auto children = LayoutChildren();
    for (GameObject* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        if (across) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    // The loop added a gap after each child, the last included. Three children of 20 with spacing
    // 5 and total padding 10 come to 85, less 5 is 80. Without children there is no gap to take
    // back.
    if (!across && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void LinearLayoutGroup::SetLayout(int axis)
{
    const float size = Size(axis);
    const float alignment = AlignmentOnAxis(axis);
    const bool across = vertical_ != (axis == 1);
    const auto children = LayoutChildren();
    if (across) {
        const float inner = size - PaddingTotal(axis);
        for (GameObject* child : children) {
            const ChildSizes s = SizesOf(*child, axis);
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, required);
            if (control_[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const Vector2 d = child->Transform().SizeDelta();
                const float own = axis == 0 ? d.x : d.y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    const float totalMin = axis == 0 ? totals_.minWidth : totals_.minHeight;
    const float totalPreferred = axis == 0 ? totals_.preferredWidth : totals_.preferredHeight;
    const float totalFlexible = axis == 0 ? totals_.flexibleWidth : totals_.flexibleHeight;
    float pos = axis == 0 ? GetPadding().left : GetPadding().top;
    float flexibleMultiplier = 0;
    const float surplus = size - totalPreferred;
    // Spare room goes to flexible children in proportion to their weights, or else shifts the
    // whole line by the alignment. A surplus of 60 with a total weight of 3 gives 20 to a child of
    // weight 1.
    if (surplus > 0) {
        if (totalFlexible == 0)
            pos = StartOffset(axis, totalPreferred - PaddingTotal(axis));
        else
            flexibleMultiplier = surplus / totalFlexible;
    }
    float lerp = 0;
    // Between the min and preferred totals, the children grow by the same fraction: totals of 100
    // and 200 in a size of 150 give 0.5, so a child of min 20 and preferred 60 gets 40. Equal
    // totals would divide by zero, and 0 serves since there is nothing to blend.
    if (totalMin != totalPreferred) lerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    for (GameObject* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        const float childSize = s.min + (s.preferred - s.min) * lerp + s.flexible * flexibleMultiplier;
        if (control_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            // The child keeps its own size and is aligned inside its slot; the next position still
            // advances by the slot.
            const Vector2 d = child->Transform().SizeDelta();
            const float own = axis == 0 ? d.x : d.y;
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        pos += childSize + spacing_;
    }
}

} // namespace Platform
