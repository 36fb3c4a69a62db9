/*
 * Answers ray and overlap queries against the current physics world. Each query first calls Sync,
 * then takes candidates from the broad phase, drops those that the filter refuses and tests the
 * exact world shape of the rest. Keep inserts what passes into the caller's buffer in sorted
 * order, so the count stays within the buffer and the best are retained. The forms that answer a
 * single result pass a buffer of one.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace Engine
{

namespace
{

// The forms that take layers and depths instead of a filter see triggers too.
ContactFilter2D Filter(LayerMask layerMask, float minDepth, float maxDepth)
{
    return {layerMask, minDepth, maxDepth, true};
}

// Exact comparison of depths: only equal z values fall through to the serials. Both references
// must be alive.
bool OverlapBefore(const Ref<Collider2D>& a, const Ref<Collider2D>& b)
{
    const float depthA = a->Depth();
    const float depthB = b->Depth();
    if (depthA != depthB)
        return depthA < depthB;
    return PhysicsWorld2D::Earlier(*a, *b);
}

// Hits at the same distance, such as all those of a point test, are ordered as overlaps are.
bool HitBefore(const RaycastHit2D& a, const RaycastHit2D& b)
{
    if (a.distance != b.distance)
        return a.distance < b.distance;
    return OverlapBefore(a.collider, b.collider);
}

/// Keeps the best `results.size()` of what it is given, in order, without allocating.
template <class T, class Before>
void Keep(std::span<T> results, int& count, T item, Before before)
{
    // With no room nothing is counted, so a query with an empty buffer answers 0 whatever is
    // there.
    if (results.empty())
        return;
    // `place` is the slot that the item may fill: a new one at the end while there is room, else
    // that of the worst item, if the new one beats it. With two slots holding distances 1 and 4,
    // an item at 3 replaces the 4, and one at 5 is dropped.
    int place = count;
    if (count < int(results.size()))
        ++count;
    else if (before(item, results[std::size_t(count - 1)]))
        place = count - 1;
    else
        return;
    // Later items shift up by one until the new one fits. An item equal to one already kept stays
    // behind it.
    while (place > 0 && before(item, results[std::size_t(place - 1)]))
    {
        results[std::size_t(place)] = results[std::size_t(place - 1)];
        --place;
    }
    results[std::size_t(place)] = item;
}

/// Runs `test(collider)` on each collider near the area that the filter accepts, and keeps those that pass.
template <class Test>
int Overlaps(Rect area, const ContactFilter2D& filter, std::span<Ref<Collider2D>> results, Test test)
{
    PhysicsWorld2D& world = PhysicsWorld2D::Current();
    // Must come before Near, which looks only at the boxes that the broad phase holds.
    world.Sync();
    int count = 0;
    // The list is the world's own buffer, which the next Near or Along overwrites, so the test
    // must not start a query.
    for (int proxy : world.Near(area))
    {
        Collider2D* collider = world.ColliderOf(proxy);
        if (collider && filter.Accepts(*collider) && test(collider->WorldShape()))
            Keep(results, count, Ref<Collider2D>(collider), &OverlapBefore);
    }
    return count;
}

// Needs at least one corner, as the first one starts both extremes.
Rect AreaOf(std::span<const Vector2> corners)
{
    Vector2 least = corners[0];
    Vector2 most = corners[0];
    for (const Vector2& corner : corners)
    {
        least = glm::min(least, corner);
        most = glm::max(most, corner);
    }
    return Rect::FromCorners(least, most);
}

/// How far a ray can meet anything: the far side of everything there is, or the limit when nearer.
float Reach(Vector2 origin, float distance, const PhysicsWorld2D& world)
{
    // The farthest point of a rectangle from anywhere is one of its corners. For an extent from
    // (0, 0) to (3, 4) and a ray from (0, 0) the farthest is 5, so an endless ray is cut to 6. The
    // cut keeps the segment's end finite, and the extra 1 keeps the far edge inside it.
    const Rect extent = world.Extent();
    const Vector2 corners[4] = {extent.Position(), {extent.XMax(), extent.y}, extent.Max(), {extent.x, extent.YMax()}};
    float farthest = 0;
    for (const Vector2& corner : corners)
        farthest = std::max(farthest, Math::Distance(origin, corner));
    return std::min(distance, farthest + 1);
}

} // namespace

bool ContactFilter2D::Accepts(const Collider2D& collider) const
{
    if (collider.isTrigger && !useTriggers)
        return false;
    if (!layerMask.Contains(collider.GetGameObject()->Layer()))
        return false;
    const float depth = collider.Depth();
    // Both ends of the range are included; equal limits select a single z.
    return depth >= minDepth && depth <= maxDepth;
}

Vector2 Physics2D::Gravity()
{
    return PhysicsWorld2D::Current().gravity;
}

void Physics2D::SetGravity(Vector2 value)
{
    PhysicsWorld2D::Current().gravity = value;
}

int Physics2D::Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& filter,
                       std::span<RaycastHit2D> results, float distance)
{
    PhysicsWorld2D& world = PhysicsWorld2D::Current();
    world.Sync();
    int count = 0;
    const Vector2 unit = Math::Normalized(direction);
    // Written as a negation so that a distance that is not a number also ends up here, along with
    // zero and negative ones.
    if (unit == Vector2(0, 0) || !(distance > 0))
    {
        // A ray that goes nowhere tests the point where it stands.
        for (int proxy : world.Near(Rect{origin.x, origin.y, 0, 0}))
        {
            Collider2D* collider = world.ColliderOf(proxy);
            if (collider && filter.Accepts(*collider) && collider->WorldShape().Contains(origin))
                Keep(results, count, RaycastHit2D{collider, origin, {0, 0}, 0, 0}, &HitBefore);
        }
        return count;
    }
    // Without colliders there is no extent for Reach to measure.
    if (world.IsEmpty())
        return 0;
    const float reach = Reach(origin, distance, world);
    for (int proxy : world.Along(origin, origin + unit * reach))
    {
        Collider2D* collider = world.ColliderOf(proxy);
        if (!collider || !filter.Accepts(*collider))
            continue;
        // Made afresh for each candidate, so nothing carries over from a shape that the ray
        // missed.
        RaycastHit2D hit;
        if (!collider->WorldShape().Raycast(origin, unit, reach, hit.distance, hit.normal))
            continue;
        hit.collider = collider;
        hit.point = origin + unit * hit.distance;
        // The part of the distance asked for, not of the shortened reach: a hit at 4 on a ray of
        // 10 gives 0.4. Dividing by an infinite distance is left out.
        hit.fraction = std::isfinite(distance) ? hit.distance / distance : 0;
        Keep(results, count, hit, &HitBefore);
    }
    return count;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layerMask, float minDepth,
                                float maxDepth)
{
    RaycastHit2D hit;
    // A buffer of one makes Keep retain the nearest hit. When nothing is hit, the result keeps its
    // empty collider and tests as false.
    Raycast(origin, direction, Filter(layerMask, minDepth, maxDepth), std::span(&hit, 1), distance);
    return hit;
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                               LayerMask layerMask, float minDepth, float maxDepth)
{
    return Raycast(origin, direction, Filter(layerMask, minDepth, maxDepth), results, distance);
}

int Physics2D::OverlapPoint(Vector2 point, const ContactFilter2D& filter, std::span<Ref<Collider2D>> results)
{
    return Overlaps(Rect{point.x, point.y, 0, 0}, filter, results,
                    [point](const Shape2D& shape) { return shape.Contains(point); });
}

Ref<Collider2D> Physics2D::OverlapPoint(Vector2 point, LayerMask layerMask, float minDepth, float maxDepth)
{
    Ref<Collider2D> found;
    OverlapPoint(point, Filter(layerMask, minDepth, maxDepth), std::span(&found, 1));
    return found;
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Ref<Collider2D>> results, LayerMask layerMask,
                                    float minDepth, float maxDepth)
{
    return OverlapPoint(point, Filter(layerMask, minDepth, maxDepth), results);
}

int Physics2D::OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter,
                             std::span<Ref<Collider2D>> results)
{
    radius = std::fabs(radius);
    // Wider than the circle by `touching` on each side, so that shapes at the very edge become
    // candidates too.
    const Rect area = Rect::FromCenter(center, Vector2((radius + Shape2D::touching) * 2));
    return Overlaps(area, filter, results,
                    [center, radius](const Shape2D& shape) { return shape.OverlapsCircle(center, radius); });
}

Ref<Collider2D> Physics2D::OverlapCircle(Vector2 center, float radius, LayerMask layerMask, float minDepth,
                                         float maxDepth)
{
    Ref<Collider2D> found;
    OverlapCircle(center, radius, Filter(layerMask, minDepth, maxDepth), std::span(&found, 1));
    return found;
}

int Physics2D::OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Ref<Collider2D>> results,
                                     LayerMask layerMask, float minDepth, float maxDepth)
{
    return OverlapCircle(center, radius, Filter(layerMask, minDepth, maxDepth), results);
}

int Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, const ContactFilter2D& filter,
                          std::span<Ref<Collider2D>> results)
{
    // A negative width or height counts as positive, which keeps the corners in one turning order.
    // Size (4, 2) at angle 0 about the origin gives (-2, -1), (2, -1), (2, 1), (-2, 1).
    const Vector2 half = glm::abs(size) / 2.f;
    const Vector2 corners[4] = {center + Math::Rotated(-half, angle), center + Math::Rotated({half.x, -half.y}, angle),
                                center + Math::Rotated(half, angle), center + Math::Rotated({-half.x, half.y}, angle)};
    // The upright box round the turned corners only picks candidates; the corners themselves
    // decide.
    return Overlaps(AreaOf(corners), filter, results,
                    [&corners](const Shape2D& shape) { return shape.OverlapsConvex(corners); });
}

Ref<Collider2D> Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, LayerMask layerMask, float minDepth,
                                      float maxDepth)
{
    Ref<Collider2D> found;
    OverlapBox(center, size, angle, Filter(layerMask, minDepth, maxDepth), std::span(&found, 1));
    return found;
}

int Physics2D::OverlapBoxNonAlloc(Vector2 center, Vector2 size, float angle, std::span<Ref<Collider2D>> results,
                                  LayerMask layerMask, float minDepth, float maxDepth)
{
    return OverlapBox(center, size, angle, Filter(layerMask, minDepth, maxDepth), results);
}

} // namespace Engine
