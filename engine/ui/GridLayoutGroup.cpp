/*
 * Lays out children in a grid of equal cells. CalculateTotals reports the least and preferred size
 * for an axis, from the constraint or from what CellsThatFit finds room for. SetLayout does the
 * placing and must run for the horizontal axis first: that pass only sets anchors and sizes, and
 * the vertical pass then positions the children along both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <climits>
#include <cmath>

namespace Engine
{

namespace
{

// Rounds up, so 7 children in lines of 3 need (7 + 2) / 3 = 3 lines.
int CeilDivide(int count, int by)
{
    return by > 0 ? (count + by - 1) / by : count;
}

} // namespace

int GridLayoutGroup::CellsThatFit(RectAxis axis) const
{
    const int index = int(axis);
    const float step = cellSize[index] + spacing[index];
    if (step <= 0)
        return INT_MAX;
    // One spacing is added because n cells have only n - 1 gaps. With a width of 340, padding of
    // 20 in all, cells of 100 and spacing of 10, that is 330 / 110 = 3 cells. The small extra
    // keeps rounding errors from turning an exact fit into 2.
    const float room = OwnRect().Size()[index] -
                       float(axis == RectAxis::Horizontal ? padding.Horizontal() : padding.Vertical()) +
                       spacing[index] + 0.001f;
    return std::max(1, int(std::floor(room / step)));
}

void GridLayoutGroup::CalculateTotals(RectAxis axis)
{
    const int count = int(RectChildren().size());
    const int fixed = std::max(1, constraintCount);
    const int index = int(axis);
    int least = 1, preferred = 1;
    if (axis == RectAxis::Horizontal)
    {
        // Without a fixed count the preferred width aims at a square: 10 children give ceil(3.16)
        // = 4 columns, while the least stays 1.
        if (constraint == GridConstraint::FixedColumnCount)
            least = preferred = fixed;
        else if (constraint == GridConstraint::FixedRowCount)
            least = preferred = CeilDivide(count, fixed);
        else
            preferred = int(std::ceil(std::sqrt(float(count))));
    }
    else
    {
        // The unconstrained case counts the columns that fit the present width, so the width has
        // to be settled before this axis is calculated.
        if (constraint == GridConstraint::FixedColumnCount)
            least = CeilDivide(count, fixed);
        else if (constraint == GridConstraint::FixedRowCount)
            least = fixed;
        else
            least = CeilDivide(count, CellsThatFit(RectAxis::Horizontal));
        preferred = least;
    }
    const float padded = float(axis == RectAxis::Horizontal ? padding.Horizontal() : padding.Vertical());
    const float step = cellSize[index] + spacing[index];
    // Each cell brings a spacing and the last one is taken off again: 3 cells of 100 with spacing
    // 10 give 330 - 10 = 320, plus padding.
    SetTotals(axis, padded + step * float(least) - spacing[index], padded + step * float(preferred) - spacing[index],
              -1);
}

void GridLayoutGroup::SetLayout(RectAxis axis)
{
    CalculateLayoutInput(axis);
    const auto& children = RectChildren();
    const int count = int(children.size());
    if (axis == RectAxis::Horizontal)
    {
        // Widths first; the places need the height as well, and come with it.
        for (const Ref<RectTransform>& child : children)
        {
            child->anchorMin = {0, 1};
            child->anchorMax = {0, 1};
            child->sizeDelta = cellSize;
        }
        return;
    }
    const int fixed = std::max(1, constraintCount);
    int columns = 1, rows = 1;
    if (constraint == GridConstraint::FixedColumnCount)
    {
        columns = fixed;
        rows = std::max(1, CeilDivide(count, columns));
    }
    else if (constraint == GridConstraint::FixedRowCount)
    {
        rows = fixed;
        columns = std::max(1, CeilDivide(count, rows));
    }
    else
    {
        columns = CellsThatFit(RectAxis::Horizontal);
        rows = CellsThatFit(RectAxis::Vertical);
    }
    const bool byRows = startAxis == RectAxis::Horizontal;
    // Capped by the number of children, so a wide grid with few of them is aligned by the cells it
    // uses, and the unlimited count from CellsThatFit becomes finite.
    const int perLine = std::max(1, std::min(byRows ? columns : rows, std::max(count, 1)));
    // For 5 children in 3 columns filled by rows, perLine is 3, giving 3 shown columns and 2 shown
    // rows; the child at index 4 lands in column 1, row 1.
    const int shownColumns = byRows ? std::clamp(columns, 1, std::max(count, 1)) : CeilDivide(count, perLine);
    const int shownRows = byRows ? CeilDivide(count, perLine) : std::clamp(rows, 1, std::max(count, 1));
    const Vector2 required{float(shownColumns) * cellSize.x + float(shownColumns - 1) * spacing.x,
                           float(shownRows) * cellSize.y + float(shownRows - 1) * spacing.y};
    const Vector2 start{StartOffset(RectAxis::Horizontal, required.x), StartOffset(RectAxis::Vertical, required.y)};
    const int corner = int(startCorner);
    for (int index = 0; index < count; ++index)
    {
        int column = byRows ? index % perLine : index / perLine;
        int row = byRows ? index / perLine : index % perLine;
        // The corner's number is read as two flags: odd values mirror the columns, 2 and 3 mirror
        // the rows. In 3 columns, column 0 becomes 2, so a short last line leaves its gap on the
        // left.
        if (corner % 2 == 1)
            column = shownColumns - 1 - column;
        if (corner / 2 == 1)
            row = shownRows - 1 - row;
        RectTransform& child = *children[std::size_t(index)];
        SetChildAlongAxis(child, RectAxis::Horizontal, start.x + (cellSize.x + spacing.x) * float(column), cellSize.x);
        SetChildAlongAxis(child, RectAxis::Vertical, start.y + (cellSize.y + spacing.y) * float(row), cellSize.y);
    }
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type)
{
    type.Base<LayoutGroup>()
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}
ENGINE_REGISTER(GridLayoutGroup);

} // namespace Engine
