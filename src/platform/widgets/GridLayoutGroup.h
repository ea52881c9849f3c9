#pragma once

#include "platform/core/Vector2.h"
#include "platform/widgets/LayoutGroup.h"

namespace Platform {

// Children in equal cells, filled row by row from the upper-left corner. The
// number of columns is fixed, follows a fixed number of rows, or (flexible)
// is as many as fit the width.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
    void SetConstraint(Constraint constraint, int count)
    {
        constraint_ = constraint;
        constraintCount_ = count < 1 ? 1 : count;
    }

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;

private:
    int Columns(int childCount) const;

    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace Platform
