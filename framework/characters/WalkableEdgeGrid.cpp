#include "framework/characters/WalkableEdgeGrid.h"

#include "engine/physics2d/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace Ovix
{

namespace
{

/// Edges are filed in every cell that comes within the reach of circle tests and this of them, which covers the
/// touching distance of the shapes, `nearEdge` and rounding.
constexpr float filingSlack = 0.01f;
/// About this many cells along the longer side of the area.
constexpr int cellsAcross = 32;

bool IsArea(const std::vector<Vector2>& path)
{
    return path.size() >= 3;
}

/// The parameters t >= 0 where `from` + `rate` t lies within [low, high]; false for none.
bool Within(float from, float rate, float low, float high, float& enter, float& leave)
{
    if (std::fabs(rate) < 1e-12f)
        return from >= low && from <= high;
    float t1 = (low - from) / rate;
    float t2 = (high - from) / rate;
    if (t1 > t2)
        std::swap(t1, t2);
    enter = std::max(enter, t1);
    leave = std::min(leave, t2);
    return enter <= leave;
}

} // namespace

void WalkableEdgeGrid::Build(std::span<const Engine::Shape2D* const> shapes, float reach)
{
    builtReach = std::max(reach, 0.f);
    const float filingMargin = builtReach + Engine::Shape2D::touching + filingSlack;
    shapeBounds.clear();
    shapeOutline.assign(shapes.size(), -1);
    edges.clear();
    paths.clear();
    builtPoints.clear();
    builtLengths.clear();
    shapeCount = int(shapes.size());

    Vector2 least{Math::infinity, Math::infinity};
    Vector2 most{-Math::infinity, -Math::infinity};
    for (int s = 0; s < shapeCount; ++s)
    {
        const std::span<const std::vector<Vector2>> shapePaths = shapes[std::size_t(s)]->Paths();
        shapeBounds.push_back(shapes[std::size_t(s)]->Bounds());
        for (std::size_t p = 0; p < shapePaths.size(); ++p)
        {
            const std::vector<Vector2>& path = shapePaths[p];
            builtPoints.insert(builtPoints.end(), path.begin(), path.end());
            builtLengths.push_back(path.size());
            // A shape whose outline has no area contains nothing, whatever its holes.
            if (!IsArea(path) || !IsArea(shapePaths[0]))
                continue;
            const int index = int(paths.size());
            paths.push_back({s, p == 0});
            if (p == 0)
                shapeOutline[std::size_t(s)] = index;
            for (std::size_t i = 0; i < path.size(); ++i)
            {
                const Vector2 a = path[i];
                const Vector2 b = path[(i + 1) % path.size()];
                const float length = Math::Magnitude(b - a);
                edges.push_back({a, b, index, s, length > 0 ? (b - a) / length : Vector2(1, 0), length});
                least = glm::min(least, path[i]);
                most = glm::max(most, path[i]);
            }
        }
    }
    inside.assign(paths.size(), 0);
    near.assign(paths.size(), 0);

    if (edges.empty())
    {
        columns = rows = 0;
        cellStart.assign(1, 0);
        rowStart.assign(1, 0);
        cellEdges.clear();
        rowEdges.clear();
        return;
    }
    origin = least - Vector2(filingMargin);
    const Vector2 size = most - least + Vector2(2 * filingMargin);
    cellSize = std::max(std::max(size.x, size.y) / cellsAcross, 4 * filingMargin);
    columns = int(std::ceil(size.x / cellSize)) + 1;
    rows = int(std::ceil(size.y / cellSize)) + 1;

    // Two passes, counting and then filling, so that each cell's edges lie together in one list.
    const auto file = [&](bool fill) {
        for (int e = 0; e < int(edges.size()); ++e)
        {
            const Edge& edge = edges[std::size_t(e)];
            const int c0 = Column(std::min(edge.a.x, edge.b.x) - filingMargin);
            const int c1 = Column(std::max(edge.a.x, edge.b.x) + filingMargin);
            const int r0 = Row(std::min(edge.a.y, edge.b.y) - filingMargin);
            const int r1 = Row(std::max(edge.a.y, edge.b.y) + filingMargin);
            for (int r = r0; r <= r1; ++r)
            {
                if (fill)
                    rowEdges[std::size_t(rowStart[std::size_t(r)]++)] = e;
                else
                    ++rowStart[std::size_t(r) + 1];
                for (int c = c0; c <= c1; ++c)
                {
                    const std::size_t cell = std::size_t(r) * std::size_t(columns) + std::size_t(c);
                    if (fill)
                        cellEdges[std::size_t(cellStart[cell]++)] = e;
                    else
                        ++cellStart[cell + 1];
                }
            }
        }
    };
    cellStart.assign(std::size_t(columns * rows) + 1, 0);
    rowStart.assign(std::size_t(rows) + 1, 0);
    file(false);
    for (std::size_t i = 1; i < cellStart.size(); ++i)
        cellStart[i] += cellStart[i - 1];
    for (std::size_t i = 1; i < rowStart.size(); ++i)
        rowStart[i] += rowStart[i - 1];
    cellEdges.resize(std::size_t(cellStart.back()));
    rowEdges.resize(std::size_t(rowStart.back()));
    // Filling moves each start to the next one's; shifting back restores them.
    file(true);
    for (std::size_t i = cellStart.size() - 1; i > 0; --i)
        cellStart[i] = cellStart[i - 1];
    cellStart[0] = 0;
    for (std::size_t i = rowStart.size() - 1; i > 0; --i)
        rowStart[i] = rowStart[i - 1];
    rowStart[0] = 0;
}

bool WalkableEdgeGrid::Holds(std::span<const Engine::Shape2D* const> shapes, float reach) const
{
    if (int(shapes.size()) != shapeCount || reach > builtReach)
        return false;
    std::size_t path = 0;
    std::size_t point = 0;
    for (const Engine::Shape2D* shape : shapes)
        for (const std::vector<Vector2>& shapePath : shape->Paths())
        {
            if (path >= builtLengths.size() || builtLengths[path] != shapePath.size() ||
                !std::equal(shapePath.begin(), shapePath.end(), builtPoints.begin() + std::ptrdiff_t(point)))
                return false;
            point += shapePath.size();
            ++path;
        }
    return path == builtLengths.size();
}

int WalkableEdgeGrid::Column(float x) const
{
    return std::clamp(int(std::floor((x - origin.x) / cellSize)), 0, columns - 1);
}

int WalkableEdgeGrid::Row(float y) const
{
    return std::clamp(int(std::floor((y - origin.y) / cellSize)), 0, rows - 1);
}

std::span<const int> WalkableEdgeGrid::Cell(int column, int row) const
{
    const std::size_t cell = std::size_t(row) * std::size_t(columns) + std::size_t(column);
    return {cellEdges.data() + cellStart[cell], cellEdges.data() + cellStart[cell + 1]};
}

bool WalkableEdgeGrid::Classify(Vector2 point)
{
    if (edges.empty())
        return false;
    const float row = std::floor((point.y - origin.y) / cellSize);
    const float column = std::floor((point.x - origin.x) / cellSize);
    std::fill(inside.begin(), inside.end(), 0);
    std::fill(near.begin(), near.end(), 0);
    // Written so that a point that is not a number falls outside too.
    if (!(row >= 0 && row < float(rows) && column >= 0 && column < float(columns)))
        return false;

    // The shapes count crossings of a ray towards +x, even-odd; every edge that the ray can cross is in this row.
    const int r = int(row);
    for (int i = rowStart[std::size_t(r)]; i < rowStart[std::size_t(r) + 1]; ++i)
    {
        const Edge& edge = edges[std::size_t(rowEdges[std::size_t(i)])];
        const Vector2 a = edge.a;
        const Vector2 b = edge.b;
        if ((a.y > point.y) != (b.y > point.y))
        {
            const float x = a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
            if (point.x < x)
                inside[std::size_t(edge.path)] ^= 1;
        }
    }
    // Every edge within the touching distance is in the point's own cell.
    for (const int e : Cell(int(column), r))
    {
        const Edge& edge = edges[std::size_t(e)];
        const Vector2 along = edge.b - edge.a;
        const float length = Math::SqrMagnitude(along);
        const Vector2 closest =
            length <= 0 ? edge.a : edge.a + along * Math::Clamp01(Math::Dot(point - edge.a, along) / length);
        if (Math::SqrMagnitude(closest - point) <= Engine::Shape2D::touching * Engine::Shape2D::touching)
            near[std::size_t(edge.path)] = 1;
    }

    return true;
}

bool WalkableEdgeGrid::ShapeContains(int shape) const
{
    const int outline = shapeOutline[std::size_t(shape)];
    if (outline < 0 || !(inside[std::size_t(outline)] || near[std::size_t(outline)]))
        return false;
    // A shape's holes follow its outline.
    for (std::size_t p = std::size_t(outline) + 1; p < paths.size() && !paths[p].outline; ++p)
        if (inside[p] && !near[p])
            return false;
    return true;
}

bool WalkableEdgeGrid::Contains(Vector2 point)
{
    if (!Classify(point))
        return false;
    for (int shape = 0; shape < shapeCount; ++shape)
        if (ShapeContains(shape))
            return true;
    return false;
}

bool WalkableEdgeGrid::TouchesFromOutside(Vector2 center, float radius)
{
    // As the shapes test a circle whose centre none of them holds: by the nearest point of each edge within reach.
    const float reach = radius + Engine::Shape2D::touching;
    const Rect round = Rect::FromCenter(center, Vector2(reach * 2));
    if (edges.empty())
        return false;
    const float row = std::floor((center.y - origin.y) / cellSize);
    const float column = std::floor((center.x - origin.x) / cellSize);
    // Written so that a point that is not a number falls outside too.
    if (!(row >= 0 && row < float(rows) && column >= 0 && column < float(columns)))
        return false;
    for (const int e : Cell(int(column), int(row)))
    {
        const Edge& edge = edges[std::size_t(e)];
        const Rect bounds = shapeBounds[std::size_t(edge.shape)];
        if (!round.Overlaps(bounds) && !bounds.Contains(center))
            continue;
        const Vector2 along = edge.b - edge.a;
        const float length = Math::SqrMagnitude(along);
        const Vector2 closest =
            length <= 0 ? edge.a : edge.a + along * Math::Clamp01(Math::Dot(center - edge.a, along) / length);
        if (Math::SqrMagnitude(closest - center) <= reach * reach && Classify(closest) && ShapeContains(edge.shape))
            return true;
    }
    return false;
}

float WalkableEdgeGrid::Contact(const Edge& edge, Vector2 point, Vector2 direction, float limit) const
{
    // The edge widened by nearEdge on every side, as a rectangle: the ray's first parameter inside it.
    const Vector2 unit = edge.unit;
    const float length = edge.length;
    const Vector2 normal(-unit.y, unit.x);
    const Vector2 offset = point - edge.a;
    float enter = 0;
    float leave = limit;
    if (!Within(Math::Dot(normal, offset), Math::Dot(normal, direction), -nearEdge, nearEdge, enter, leave) ||
        !Within(Math::Dot(unit, offset), Math::Dot(unit, direction), -nearEdge, length + nearEdge, enter, leave))
        return limit;
    return enter;
}

float WalkableEdgeGrid::FreeRun(Vector2 point, Vector2 direction, float limit) const
{
    if (edges.empty())
        return limit;
    // Cell by cell along the ray; the nearest contact is final once the ray has left the cells that could hold a
    // nearer one.
    int column = Column(point.x);
    int row = Row(point.y);
    const int stepX = direction.x > 0 ? 1 : -1;
    const int stepY = direction.y > 0 ? 1 : -1;
    const auto firstBorder = [&](float from, float rate, int cell, float base) {
        if (rate == 0)
            return Math::infinity;
        return (base + float(cell + (rate > 0 ? 1 : 0)) * cellSize - from) / rate;
    };
    float nextX = firstBorder(point.x, direction.x, column, origin.x);
    float nextY = firstBorder(point.y, direction.y, row, origin.y);
    const float deltaX = direction.x == 0 ? Math::infinity : cellSize / std::fabs(direction.x);
    const float deltaY = direction.y == 0 ? Math::infinity : cellSize / std::fabs(direction.y);

    float best = limit;
    for (;;)
    {
        for (const int e : Cell(column, row))
        {
            best = std::min(best, Contact(edges[std::size_t(e)], point, direction, best));
            if (best <= 0)
                return 0;
        }
        const float leaving = std::min(nextX, nextY);
        if (best <= leaving || leaving >= limit)
            return best;
        if (nextX < nextY)
        {
            column += stepX;
            nextX += deltaX;
        }
        else
        {
            row += stepY;
            nextY += deltaY;
        }
        if (column < 0 || column >= columns || row < 0 || row >= rows)
            return best;
    }
}

} // namespace Ovix
