#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine
{

enum class GridCorner
{
    UpperLeft = 0,
    UpperRight = 1,
    LowerLeft = 2,
    LowerRight = 3,
};

enum class GridConstraint
{
    /// As many columns as fit the width.
    Flexible = 0,
    FixedColumnCount = 1,
    FixedRowCount = 2,
};

/// Lays its children out in cells of one size, filling rows (or columns) from a corner.
class GridLayoutGroup : public LayoutGroup
{
public:
    GridCorner startCorner = GridCorner::UpperLeft;
    RectAxis startAxis = RectAxis::Horizontal;
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    /// The columns or rows of a fixed constraint; at least 1.
    int constraintCount = 2;

    void SetLayout(RectAxis axis) override;

    static void Describe(TypeBuilder<GridLayoutGroup>& type);

protected:
    void CalculateTotals(RectAxis axis) override;

private:
    /// How many cells fit across the rectangle along the axis.
    int CellsThatFit(RectAxis axis) const;
};

} // namespace Engine
