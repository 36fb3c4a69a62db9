/*
 * Answers geometric questions about one shape, either a circle or an outline with later paths cut
 * out of it. Paths are filled between BeginPaths and FinishPaths, and the second must run before
 * any query, since it sets the bounds and center. The closest point, ray and overlap queries find
 * candidate points on edges and let ContainsInPaths decide whether these belong to the area, which
 * keeps the rule for holes in one place. Separation differs: it uses the outline alone and needs
 * real depth, not mere contact.
 */
#include "engine/physics2d/Shape2D.h"

#include <cmath>

namespace Engine
{

namespace
{

/// Lets a line through a corner meet both of its edges despite rounding.
constexpr float endSlack = 1e-5f;

/// A path squashed flat, as under an object scaled to nothing, encloses no point.
bool IsArea(const std::vector<Vector2>& path)
{
    if (path.size() < 3)
        return false;
    float twiceArea = 0;
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++)
        twiceArea += path[j].x * path[i].y - path[i].x * path[j].y;
    // The sign only tells the winding, so either direction counts as an area.
    return twiceArea != 0;
}

// A quarter turn to the left, so it points inward from the edges of a counter-clockwise path.
Vector2 Perpendicular(Vector2 v)
{
    return {-v.y, v.x};
}

Vector2 ClosestOnSegment(Vector2 a, Vector2 b, Vector2 point)
{
    const Vector2 edge = b - a;
    const float length = Math::SqrMagnitude(edge);
    // A repeated corner makes an edge of no length, which would divide by zero below.
    if (length <= 0)
        return a;
    // The clamp keeps the result between the ends: for the segment (0, 0) to (4, 0) and the point
    // (5, 3), 20 / 16 is cut to 1 and gives (4, 0).
    return a + edge * Math::Clamp01(Math::Dot(point - a, edge) / length);
}

/// Calls `visit(a, b)` for each edge of a closed path.
template <class Visit>
void ForEachEdge(const std::vector<Vector2>& path, Visit&& visit)
{
    for (std::size_t i = 0, count = path.size(); i < count; ++i)
        visit(path[i], path[(i + 1) % count]);
}

/// Even-odd, so a path that crosses itself is inside where it winds an odd number of times.
bool InsidePath(const std::vector<Vector2>& path, Vector2 point)
{
    bool inside = false;
    ForEachEdge(path, [&](Vector2 a, Vector2 b) {
        // Counts the edges crossed to the right of the point. One side of the test is strict and
        // the other is not, so a corner exactly at the point's height is not counted twice; level
        // edges drop out, so the division is never by zero.
        if ((a.y > point.y) != (b.y > point.y))
        {
            const float x = a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
            if (point.x < x)
                inside = !inside;
        }
    });
    return inside;
}

float SqrDistanceToPath(const std::vector<Vector2>& path, Vector2 point)
{
    // Stays infinite for an empty path, which is therefore near nothing.
    float best = Math::infinity;
    ForEachEdge(path, [&](Vector2 a, Vector2 b) {
        best = std::min(best, Math::SqrMagnitude(ClosestOnSegment(a, b, point) - point));
    });
    return best;
}

bool NearPath(const std::vector<Vector2>& path, Vector2 point)
{
    return SqrDistanceToPath(path, point) <= Shape2D::touching * Shape2D::touching;
}

/// Where a ray meets a segment: the distance along the ray, or a negative number when it does not.
float RayMeetsSegment(Vector2 origin, Vector2 direction, Vector2 a, Vector2 b)
{
    const Vector2 edge = b - a;
    const float denominator = Math::Cross(direction, edge);
    // A parallel ray misses, even one that runs along the edge; the neighbouring edges can still
    // report the corner.
    if (std::fabs(denominator) < 1e-12f)
        return -1;
    const Vector2 toA = a - origin;
    // Solves origin + direction * along = a + edge * across. From (0, 0) along (1, 0), the edge
    // (2, -1) to (2, 3) gives along 2 and across 0.25. A segment behind the origin gives a
    // negative result, which callers also read as a miss.
    const float along = Math::Cross(toA, edge) / denominator;
    const float across = Math::Cross(toA, direction) / denominator;
    return across >= -endSlack && across <= 1 + endSlack ? along : -1;
}

bool SegmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2& meeting)
{
    const Vector2 ab = b - a;
    const Vector2 cd = d - c;
    const float denominator = Math::Cross(ab, cd);
    // Segments on one line count as not meeting even when they overlap, so Overlaps tests corners
    // first.
    if (std::fabs(denominator) < 1e-12f)
        return false;
    const float s = Math::Cross(c - a, cd) / denominator;
    const float t = Math::Cross(c - a, ab) / denominator;
    if (s < -endSlack || s > 1 + endSlack || t < -endSlack || t > 1 + endSlack)
        return false;
    meeting = a + ab * s;
    return true;
}

// Positive for counter-clockwise corners and negative for clockwise ones.
float SignedArea(std::span<const Vector2> corners)
{
    float area = 0;
    for (std::size_t i = 0, count = corners.size(); i < count; ++i)
        area += Math::Cross(corners[i], corners[(i + 1) % count]);
    return area / 2;
}

/// The part of a segment inside a convex polygon, by its parameters along the segment.
bool ClipToConvex(Vector2 a, Vector2 b, std::span<const Vector2> corners, float& enter, float& leave)
{
    // Turns every edge normal inward whichever way the corners run.
    const float winding = SignedArea(corners) < 0 ? -1.f : 1.f;
    enter = 0;
    leave = 1;
    for (std::size_t i = 0, count = corners.size(); i < count; ++i)
    {
        const Vector2 inward = Perpendicular(corners[(i + 1) % count] - corners[i]) * winding;
        const float start = Math::Dot(inward, a - corners[i]);
        const float rate = Math::Dot(inward, b - a);
        // The segment runs parallel to this edge, so it is wholly on one side: outside ends the
        // search, inside sets no limit.
        if (std::fabs(rate) < 1e-12f)
        {
            if (start < 0)
                return false;
            continue;
        }
        // Crossing inward raises the entry and crossing outward lowers the exit. For the square
        // (0, 0) to (1, 1), the segment from (-1, 0.5) to (3, 0.5) enters at 0.25 and leaves at
        // 0.5.
        const float t = -start / rate;
        if (rate > 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    return true;
}

bool InsideConvex(std::span<const Vector2> corners, Vector2 point)
{
    float enter = 0;
    float leave = 1;
    // With both ends equal, every rate is zero, so only the side of each edge decides. A point on
    // an edge is inside.
    return ClipToConvex(point, point, corners, enter, leave);
}

/// How far to move a circle out of a convex outline.
bool CircleOutOfOutline(Vector2 center, float radius, const std::vector<Vector2>& outline, Vector2& push)
{
    Vector2 closest = center;
    float best = Math::infinity;
    ForEachEdge(outline, [&](Vector2 a, Vector2 b) {
        const Vector2 point = ClosestOnSegment(a, b, center);
        const float distance = Math::SqrMagnitude(point - center);
        if (distance < best)
        {
            best = distance;
            closest = point;
        }
    });
    const float distance = std::sqrt(best);
    // From inside, the circle must first reach the nearest edge and then clear it by its radius:
    // 0.2 deep with radius 0.5 moves 0.7. From outside at the same distance it moves only 0.3.
    if (InsidePath(outline, center))
    {
        // A center on the edge gives no direction to normalize, so it is sent straight up.
        const Vector2 out = distance > 1e-6f ? (closest - center) / distance : Vector2(0, 1);
        push = out * (distance + radius);
        return true;
    }
    if (distance >= radius)
        return false;
    const Vector2 out = distance > 1e-6f ? (center - closest) / distance : Vector2(0, 1);
    push = out * (radius - distance);
    return true;
}

void Project(const std::vector<Vector2>& outline, Vector2 axis, float& least, float& most)
{
    least = Math::infinity;
    most = -Math::infinity;
    for (const Vector2& point : outline)
    {
        const float along = Math::Dot(point, axis);
        least = std::min(least, along);
        most = std::max(most, along);
    }
}

/// Separating axes over the edges of both outlines. Keeps the least overlap found in `depth` and its axis.
bool LeastOverlap(const std::vector<Vector2>& edges, const std::vector<Vector2>& a, const std::vector<Vector2>& b,
                  float& depth, Vector2& axis)
{
    bool overlapping = true;
    ForEachEdge(edges, [&](Vector2 from, Vector2 to) {
        const Vector2 normal = Math::Normalized(Perpendicular(to - from));
        // ForEachEdge cannot stop early, so once a gap is found the remaining edges are skipped
        // here.
        if (!overlapping || normal == Vector2(0, 0))
            return;
        float leastA, mostA, leastB, mostB;
        Project(a, normal, leastA, mostA);
        Project(b, normal, leastB, mostB);
        // The shorter way to slide the two spans apart: 0 to 2 against 1.5 to 4 gives 0.5. A
        // result of zero or less is a gap, so outlines that only touch do not overlap.
        const float overlap = std::min(mostA - leastB, mostB - leastA);
        if (overlap <= 0)
            overlapping = false;
        else if (overlap < depth)
        {
            depth = overlap;
            axis = normal;
        }
    });
    return overlapping;
}

} // namespace

void Shape2D::SetCircle(Vector2 newCenter, float newRadius)
{
    circle = true;
    center = newCenter;
    // A mirrored scale can make the radius negative; its size is what counts.
    radius = std::fabs(newRadius);
    pathCount = 0;
    bounds = Rect::FromCenter(center, Vector2(radius * 2));
}

std::vector<std::vector<Vector2>>& Shape2D::BeginPaths(std::size_t count)
{
    circle = false;
    // The list never shrinks, which keeps its storage for the next rebuild. It may hold more paths
    // than were asked for, so loops must stop at pathCount.
    if (paths.size() < count)
        paths.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        paths[i].clear();
    pathCount = count;
    return paths;
}

void Shape2D::FinishPaths()
{
    if (pathCount == 0 || paths[0].empty())
    {
        bounds = {};
        return;
    }
    Vector2 least = paths[0][0];
    Vector2 most = least;
    // Later paths only cut area away, so the outline alone sets the bounds.
    for (const Vector2& point : paths[0])
    {
        least = glm::min(least, point);
        most = glm::max(most, point);
    }
    bounds = Rect::FromCorners(least, most);
    center = OutlineCenter();
}

Vector2 Shape2D::OutlineCenter() const
{
    Vector2 sum{0, 0};
    for (const Vector2& point : paths[0])
        sum += point;
    // The mean of the corners, not the center of area, so extra corners on one side draw it that
    // way. The outline must not be empty.
    return sum / float(paths[0].size());
}

bool Shape2D::ContainsInPaths(Vector2 point) const
{
    if (pathCount == 0 || !IsArea(paths[0]))
        return false;
    if (!InsidePath(paths[0], point) && !NearPath(paths[0], point))
        return false;
    // The rim of a hole still belongs to the shape. With an outline from 0 to 10 and a hole from 4
    // to 6 on both axes, (5, 5) is outside but (4, 5) is inside.
    for (std::size_t i = 1; i < pathCount; ++i)
        if (IsArea(paths[i]) && InsidePath(paths[i], point) && !NearPath(paths[i], point))
            return false;
    return true;
}

bool Shape2D::Contains(Vector2 point) const
{
    // Without the radius check, a circle of no size would still contain points within the
    // tolerance.
    if (circle)
        return radius > 0 && Math::SqrMagnitude(point - center) <= (radius + touching) * (radius + touching);
    return ContainsInPaths(point);
}

Vector2 Shape2D::ClosestPoint(Vector2 point) const
{
    if (Contains(point))
        return point;
    if (circle)
        return center + Math::Normalized(point - center) * radius;
    // Remains the answer when no edge offers a valid point, as for a shape without area.
    Vector2 closest = point;
    float best = Math::infinity;
    for (const std::vector<Vector2>& path : Paths())
        if (IsArea(path))
            ForEachEdge(path, [&](Vector2 a, Vector2 b) {
                const Vector2 candidate = ClosestOnSegment(a, b, point);
                const float distance = Math::SqrMagnitude(candidate - point);
                // The nearest point of an edge may lie in another hole or beyond the outline,
                // where there is no area to be close to.
                if (distance < best && ContainsInPaths(candidate))
                {
                    best = distance;
                    closest = candidate;
                }
            });
    return closest;
}

// Expects a unit direction, since the circle's equation and the returned distance rely on it. The
// outputs are left alone on a miss.
bool Shape2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const
{
    if (Contains(origin))
    {
        distance = 0;
        normal = -direction;
        return true;
    }
    if (circle)
    {
        const Vector2 fromCenter = origin - center;
        const float along = Math::Dot(fromCenter, direction);
        const float outside = Math::SqrMagnitude(fromCenter) - radius * radius;
        const float discriminant = along * along - outside;
        // The origin is outside by now, so a ray heading away from the center cannot hit, and a
        // negative discriminant means that the line passes by.
        if (along > 0 || discriminant < 0)
            return false;
        // The nearer of two crossings: from (-3, 0) along (1, 0) to a unit circle at the origin,
        // along is -3 and the discriminant 1, so the distance is 2.
        const float meeting = -along - std::sqrt(discriminant);
        if (meeting > maxDistance)
            return false;
        distance = std::max(meeting, 0.f);
        normal = Math::Normalized(origin + direction * distance - center);
        return true;
    }
    bool found = false;
    for (const std::vector<Vector2>& path : Paths())
        if (IsArea(path))
            ForEachEdge(path, [&](Vector2 a, Vector2 b) {
                const float meeting = RayMeetsSegment(origin, direction, a, b);
                if (meeting < 0 || meeting > maxDistance || (found && meeting >= distance))
                    return;
                // An edge of a hole inside another hole, or outside the outline, is no edge of the area.
                if (!ContainsInPaths(origin + direction * meeting))
                    return;
                found = true;
                distance = meeting;
                normal = Math::Normalized(Perpendicular(b - a));
                // Paths may wind either way, so the normal is turned to face back along the ray.
                if (Math::Dot(normal, direction) > 0)
                    normal = -normal;
            });
    return found;
}

bool Shape2D::OverlapsCircle(Vector2 otherCenter, float otherRadius) const
{
    const float reach = otherRadius + touching;
    if (circle)
        return Math::SqrMagnitude(otherCenter - center) <= (radius + reach) * (radius + reach);
    // A cheap test by boxes that spares distant shapes the walk over their edges.
    const Rect round = Rect::FromCenter(otherCenter, Vector2(reach * 2));
    if (!round.Overlaps(bounds) && !bounds.Contains(otherCenter))
        return false;
    if (ContainsInPaths(otherCenter))
        return true;
    bool touches = false;
    for (const std::vector<Vector2>& path : Paths())
        if (IsArea(path) && !touches)
            ForEachEdge(path, [&](Vector2 a, Vector2 b) {
                const Vector2 point = ClosestOnSegment(a, b, otherCenter);
                // A nearby edge counts only where its closest point is part of the area, not where
                // another path has cut it away.
                if (!touches && Math::SqrMagnitude(point - otherCenter) <= reach * reach)
                    touches = ContainsInPaths(point);
            });
    return touches;
}

bool Shape2D::OverlapsConvex(std::span<const Vector2> corners) const
{
    if (corners.size() < 3)
        return false;
    if (circle)
    {
        // A circle wholly within the polygon may be far from every edge, so the center is tested
        // before the edges.
        if (InsideConvex(corners, center))
            return true;
        for (std::size_t i = 0, count = corners.size(); i < count; ++i)
        {
            const Vector2 point = ClosestOnSegment(corners[i], corners[(i + 1) % count], center);
            if (Math::SqrMagnitude(point - center) <= (radius + touching) * (radius + touching))
                return true;
        }
        return false;
    }
    // Finds a polygon that lies wholly inside the shape, where no outline edge would pass through
    // it.
    for (const Vector2& corner : corners)
        if (ContainsInPaths(corner))
            return true;
    bool overlaps = false;
    for (const std::vector<Vector2>& path : Paths())
        if (IsArea(path) && !overlaps)
            ForEachEdge(path, [&](Vector2 a, Vector2 b) {
                float enter = 0;
                float leave = 1;
                if (overlaps || !ClipToConvex(a, b, corners, enter, leave))
                    return;
                const Vector2 edge = b - a;
                // Either end of the clipped edge may lie in a part cut away, so the middle is
                // tried too.
                overlaps = ContainsInPaths(a + edge * enter) || ContainsInPaths(a + edge * leave) ||
                           ContainsInPaths(a + edge * ((enter + leave) / 2));
            });
    return overlaps;
}

bool Shape2D::Overlaps(const Shape2D& other) const
{
    if (other.circle)
        return OverlapsCircle(other.center, other.radius);
    if (circle)
        return other.OverlapsCircle(center, radius);
    if (pathCount == 0 || other.pathCount == 0 || !IsArea(paths[0]) || !IsArea(other.paths[0]))
        return false;
    const Rect mine = bounds;
    const Rect theirs = other.bounds;
    if (mine.XMax() < theirs.x || theirs.XMax() < mine.x || mine.YMax() < theirs.y || theirs.YMax() < mine.y)
        return false;
    // Corners settle the case of one shape inside the other, where no edges cross.
    for (const Vector2& point : other.paths[0])
        if (ContainsInPaths(point))
            return true;
    for (const Vector2& point : paths[0])
        if (other.ContainsInPaths(point))
            return true;
    // Two long bars crossed like a plus sign have no corner inside each other, so the edges must
    // be compared as well.
    for (const std::vector<Vector2>& path : Paths())
        for (const std::vector<Vector2>& otherPath : other.Paths())
        {
            if (!IsArea(path) || !IsArea(otherPath))
                continue;
            bool meets = false;
            ForEachEdge(path, [&](Vector2 a, Vector2 b) {
                ForEachEdge(otherPath, [&](Vector2 c, Vector2 d) {
                    Vector2 point;
                    // Edges that cross within a hole of either shape do not make an overlap.
                    if (!meets && SegmentsMeet(a, b, c, d, point))
                        meets = ContainsInPaths(point) && other.ContainsInPaths(point);
                });
            });
            if (meets)
                return true;
        }
    return false;
}

// Gives the move that takes this shape out of the other, and leaves the other where it is. Circles
// of radius 1 with centers 1.5 apart give a push of 0.5.
bool Shape2D::Separation(const Shape2D& other, Vector2& push) const
{
    if (circle && other.circle)
    {
        const Vector2 apart = center - other.center;
        const float distance = Math::Magnitude(apart);
        const float depth = radius + other.radius - distance;
        if (depth <= 0)
            return false;
        push = (distance > 1e-6f ? apart / distance : Vector2(0, 1)) * depth;
        return true;
    }
    if (!circle && (pathCount == 0 || !IsArea(paths[0])))
        return false;
    if (!other.circle && (other.pathCount == 0 || !IsArea(other.paths[0])))
        return false;
    if (circle)
        return CircleOutOfOutline(center, radius, other.paths[0], push);
    if (other.circle)
    {
        if (!CircleOutOfOutline(other.center, other.radius, paths[0], push))
            return false;
        // The helper moved the other circle out of this outline, so the reverse moves this shape
        // instead.
        push = -push;
        return true;
    }
    float depth = Math::infinity;
    Vector2 axis{0, 1};
    // Both calls share depth and axis, so the second replaces the first's result only with a
    // smaller overlap. The edges of both outlines are needed, since a gap may show on the axes of
    // just one.
    if (!LeastOverlap(paths[0], paths[0], other.paths[0], depth, axis) ||
        !LeastOverlap(other.paths[0], paths[0], other.paths[0], depth, axis))
        return false;
    // An edge normal may point either way, so the centers decide which side this shape leaves by.
    if (Math::Dot(axis, center - other.center) < 0)
        axis = -axis;
    push = axis * depth;
    return true;
}

} // namespace Engine
