/*
 * Reduces a capsule to an axis, a radius and half the length of its straight part, measured in
 * world units. Measure does this once for bounds, nearest point, shape key and Bullet shape, so
 * they agree on scale and odd settings. Segment then places the straight part in the world.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/GameObject.h"

namespace Engine
{

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type)
{
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}
ENGINE_REGISTER(CapsuleCollider);

CapsuleCollider::Measures CapsuleCollider::Measure() const
{
    const int axis = direction >= 0 && direction <= 2 ? direction : 1;
    const Vector3 scale = glm::abs(GetTransform()->LossyScale());
    // A capsule stays round, so the larger of the two cross scales counts. Radius 0.5 and height 2
    // along y at scale (1, 2, 3) give radius 1.5, length 4 and a half length of 0.5. When the
    // height is less than twice the radius, the half length is 0 and a sphere remains.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float round = std::abs(radius) * across;
    const float length = std::abs(height) * scale[axis];
    return {axis, round, std::max(length / 2 - round, 0.f)};
}

std::pair<Vector3, Vector3> CapsuleCollider::Segment() const
{
    const Measures measures = Measure();
    Vector3 along{};
    along[measures.axis] = measures.halfLength;
    const Vector3 middle = WorldCenter();
    const Vector3 offset = GetTransform()->Rotation() * along;
    return {middle - offset, middle + offset};
}

Bounds CapsuleCollider::GetBounds() const
{
    const auto [a, b] = Segment();
    const Vector3 round(Measure().radius);
    return Bounds::FromCorners(glm::min(a, b) - round, glm::max(a, b) + round);
}

Vector3 CapsuleCollider::ClosestPoint(Vector3 point) const
{
    const auto [a, b] = Segment();
    const Vector3 along = b - a;
    // This is the squared length, which turns the dot product into a fraction along the segment;
    // it is 0 for a sphere.
    const float length = Math::SqrMagnitude(along);
    const float t = length > 0 ? Math::Clamp01(Math::Dot(point - a, along) / length) : 0.f;
    const Vector3 nearest = a + along * t;
    const float distance = Math::Distance(point, nearest);
    const float reach = Measure().radius;
    if (distance <= reach)
        return point;
    // Pulls the point back to the surface: at distance 2 with radius 0.5 it keeps a quarter of the
    // way. The distance is above 0 here, since it exceeds the radius.
    return nearest + (point - nearest) * (reach / distance);
}

Collider::ShapeKey CapsuleCollider::CurrentKey() const
{
    const Measures measures = Measure();
    const Vector3 offset = ScaledCenter();
    return {float(measures.axis), measures.radius, measures.halfLength, offset.x, offset.y, offset.z, 0, 0};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(bool) const
{
    const Measures measures = Measure();
    const float round = std::max(measures.radius, 1e-4f);
    // Bullet takes the full distance between the centers of the round ends.
    const float length = measures.halfLength * 2;
    if (measures.axis == 0)
        return std::make_unique<btCapsuleShapeX>(round, length);
    if (measures.axis == 2)
        return std::make_unique<btCapsuleShapeZ>(round, length);
    return std::make_unique<btCapsuleShape>(round, length);
}

} // namespace Engine
