#pragma once

#include "framework/core/Vocabulary.h"

#include "engine/core/Rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine
{
class Shape2D;
}

namespace Ovix
{

/// The edges of the walkable area's own shapes, in world space, filed in a grid of square cells, so that a test of
/// one point reads only the edges near it. It answers exactly as the shapes do whether a point is inside, and how far
/// a ray runs before it comes near any edge, which lets the path-finder skip the samples of a line that are surely
/// inside.
class WalkableEdgeGrid
{
public:
    /// Files the edges of `shapes` afresh, for circle tests of radii up to `reach`. Paths of fewer than three points
    /// have no area and are left out.
    void Build(std::span<const Engine::Shape2D* const> shapes, float reach);
    /// The shapes are still those the grid was built from, point for point, and it serves circles of that reach.
    bool Holds(std::span<const Engine::Shape2D* const> shapes, float reach) const;
    /// Whether one of the shapes contains the point: the same answer as Shape2D::Contains, to the bit.
    bool Contains(Vector2 point);
    /// Whether one of the shapes touches a circle whose centre none of them contains: the same answer as
    /// Shape2D::OverlapsCircle, to the bit.
    bool TouchesFromOutside(Vector2 center, float radius);
    /// Round every edge, with the margin of the reach: circles of that reach centred outside it meet no edge.
    Rect Bounds() const { return Rect::FromCorners(origin, origin + Vector2(float(columns), float(rows)) * cellSize); }
    /// How far along `direction` (of unit length) the ray from `point` runs before it comes within `nearEdge` of an
    /// edge; 0 when it starts that near, `limit` when it stays clear up to there.
    float FreeRun(Vector2 point, Vector2 direction, float limit) const;

    /// Nearer than this to an edge, a point's side is not vouched for.
    static constexpr float nearEdge = 1e-3f;

private:
    struct Edge
    {
        Vector2 a, b;
        /// Index of the path among all the shapes' paths.
        int path;
        int shape;
        /// Along the edge, of unit length, and the edge's length.
        Vector2 unit;
        float length;
    };
    /// Which shape a path belongs to, and whether it is the shape's outline.
    struct PathInfo
    {
        int shape;
        bool outline;
    };

    /// Sets `inside` and `near` for the point; false when it lies outside the grid, where no shape holds it.
    bool Classify(Vector2 point);
    bool ShapeContains(int shape) const;
    int Column(float x) const;
    int Row(float y) const;
    std::span<const int> Cell(int column, int row) const;
    float Contact(const Edge& edge, Vector2 point, Vector2 direction, float limit) const;

    std::vector<Edge> edges;
    std::vector<PathInfo> paths;
    int shapeCount = 0;
    std::vector<Rect> shapeBounds;
    /// Index of each shape's outline among `paths`.
    std::vector<int> shapeOutline;
    float builtReach = 0;
    /// Edges by cell (row-major) and by row, each as offsets into one list.
    std::vector<int> cellStart, cellEdges, rowStart, rowEdges;
    Vector2 origin{0, 0};
    float cellSize = 1;
    int columns = 0, rows = 0;
    /// Every point of every path of the shapes it was built from, and the lengths of those paths, to tell a change.
    std::vector<Vector2> builtPoints;
    std::vector<std::size_t> builtLengths;
    /// Per path, for one containment test: the crossings' parity and nearness to an edge.
    std::vector<std::uint8_t> inside, near;
};

} // namespace Ovix
