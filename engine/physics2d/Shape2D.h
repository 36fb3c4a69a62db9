#pragma once

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

#include <span>
#include <vector>

namespace Engine
{

/// A collider's area in world space: a disc, or an outline (path 0) less the holes of the later paths. The area is
/// closed, so its edge is inside, and a hole that overlaps another, or leaves the outline, stays a hole.
class Shape2D
{
public:
    /// Distances within this count as touching.
    static constexpr float touching = 1e-4f;

    void SetCircle(Vector2 center, float radius);
    /// Resizes the paths; the caller fills them and then calls FinishPaths. Capacity is kept, so a shape rebuilt
    /// with as many points allocates nothing.
    std::vector<std::vector<Vector2>>& BeginPaths(std::size_t count);
    void FinishPaths();

    bool IsCircle() const { return circle; }
    Vector2 Center() const { return center; }
    float Radius() const { return radius; }
    /// Empty for a circle.
    std::span<const std::vector<Vector2>> Paths() const { return {paths.data(), pathCount}; }
    /// Round the whole area; of zero size at the centre when there is none.
    Rect Bounds() const { return bounds; }

    bool Contains(Vector2 point) const;
    /// The point itself when it is inside.
    Vector2 ClosestPoint(Vector2 point) const;
    /// The nearest place along the ray where it meets the area; a ray that starts inside meets it at its origin, with
    /// the normal against the ray. `direction` has unit length.
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const;
    bool OverlapsCircle(Vector2 center, float radius) const;
    /// `corners` go round a convex polygon.
    bool OverlapsConvex(std::span<const Vector2> corners) const;
    bool Overlaps(const Shape2D& other) const;
    /// How far to move this shape so that it no longer overlaps the other, along the axis of least penetration. Holes
    /// are left out and an outline is taken as convex. False when they do not overlap.
    bool Separation(const Shape2D& other, Vector2& push) const;

private:
    bool ContainsInPaths(Vector2 point) const;
    Vector2 OutlineCenter() const;

    bool circle = true;
    Vector2 center{0, 0};
    float radius = 0;
    std::vector<std::vector<Vector2>> paths;
    std::size_t pathCount = 0;
    Rect bounds;
};

} // namespace Engine
