/*
 * Measures and places equal cells in two steps per axis: CalculateLayout reports the sizes the
 * grid wants, SetLayout positions the children. Both take the column count from the constraint,
 * and a flexible grid derives it from the current width, so the horizontal axis has to be settled
 * before the vertical one is measured.
 */
#include "platform/widgets/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

namespace Platform {

int GridLayoutGroup::Columns(int n) const
{
    switch (constraint_) {
    case Constraint::FixedColumnCount:
        return constraintCount_;
    case Constraint::FixedRowCount:
        // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        return std::max(1, (n + constraintCount_ - 1) / constraintCount_);
    case Constraint::Flexible:
        break;
    }
    const float width = Size(0) - PaddingTotal(0);
    // The last column has no spacing after it, so one spacing is added to the width first: 320
    // wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding error
    // from losing a column that fits exactly.
    return std::max(1, static_cast<int>(std::floor((width + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
}

void GridLayoutGroup::CalculateLayout(int axis)
{
    const int n = static_cast<int>(LayoutChildren().size());
    if (axis == 0) {
        int minColumns = 1, preferredColumns = 1;
        if (constraint_ == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minColumns = preferredColumns = std::max(1, (n + constraintCount_ - 1) / constraintCount_);
        } else {
            // A flexible grid can shrink to one column but prefers a roughly square shape: 10
            // children ask for 4 columns.
            preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        }
        auto width = [&](int columns) {
            return PaddingTotal(0) + (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
        };
        SetTotals(0, width(minColumns), width(preferredColumns), -1);
        return;
    }
    int rows = 1;
    if (constraint_ == Constraint::FixedRowCount)
        rows = constraintCount_;
    else
        rows = std::max(1, (n + Columns(n) - 1) / Columns(n));
    const float height = PaddingTotal(1) + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    SetTotals(1, height, height, -1);
}

void GridLayoutGroup::SetLayout(int axis)
{
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    // With fewer children than columns, only the occupied columns count towards the width being
    // aligned: 3 children in 5 columns are placed as 3.
    const int columns = std::clamp(Columns(n), 1, n);
    const int rows = (n + columns - 1) / columns;
    const float requiredX = static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x;
    const float requiredY = static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
    const float startX = StartOffset(0, requiredX);
    const float startY = StartOffset(1, requiredY);
    for (int i = 0; i < n; ++i) {
        // Row-major order: with 3 columns, child 4 lands in column 1 of row 1.
        const int column = i % columns;
        const int row = i / columns;
        if (axis == 0)
            SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                              startX + (cellSize_.x + spacing_.x) * static_cast<float>(column), cellSize_.x);
        else
            SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1,
                              startY + (cellSize_.y + spacing_.y) * static_cast<float>(row), cellSize_.y);
    }
}

} // namespace Platform
