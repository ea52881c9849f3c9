#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/text/TextLayout.h"
#include "platform/widgets/LayoutSource.h"

namespace Platform {

// Space kept free inside a layout group's rectangle.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// The base of the layout groups: arranges the active children of its object
// (those not ignoring layout) inside its rectangle, after padding, aligned
// by the child alignment, in child order or reversed. The layout pass
// (LayoutRebuilder) first measures bottom-up, then places top-down, the
// horizontal axis before the vertical one, so that heights of wrapped text are
// measured at their final widths. Placed children are anchored to the group's
// upper-left corner.
class LayoutGroup : public Component, public LayoutSource {
public:
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& padding) { padding_ = padding; }
    TextAnchor ChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor anchor) { alignment_ = anchor; }
    bool ReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool value) { reverse_ = value; }

    // Measures the children along an axis (0 horizontal, 1 vertical).
    virtual void CalculateLayout(int axis) = 0;
    // Places the children along an axis.
    virtual void SetLayout(int axis) = 0;

    LayoutSizes GetLayoutSizes() const override { return totals_; }

protected:
    std::vector<GameObject*> LayoutChildren() const;
    // Offset from the padded start edge that aligns content of that size.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    float PaddingTotal(int axis) const
    {
        return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    }
    float Size(int axis) const;
    void SetTotals(int axis, float min, float preferred, float flexible);
    // Anchors the child to the upper-left corner and sets its position from the
    // start edge (left or top) and, when size >= 0, its size along the axis.
    static void SetChildAlongAxis(GameObject& child, int axis, float position, float size = -1);

    LayoutSizes totals_;

private:
    Padding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool reverse_ = false;
};

// A row (horizontal) or a column (vertical) of children with spacing; per axis
// it may control the children's sizes (using their min, preferred and
// flexible sizes) and force them to expand into spare room.
class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    void SetChildControlWidth(bool v) { control_[0] = v; }
    void SetChildControlHeight(bool v) { control_[1] = v; }
    void SetChildForceExpandWidth(bool v) { expand_[0] = v; }
    void SetChildForceExpandHeight(bool v) { expand_[1] = v; }
    bool ChildControlWidth() const { return control_[0]; }
    bool ChildControlHeight() const { return control_[1]; }

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(GameObject& child, int axis) const;

    bool vertical_;
    float spacing_ = 0;
    bool control_[2] = {true, true};
    bool expand_[2] = {true, true};
};

// Children side by side, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

// Children stacked, top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

} // namespace Platform
