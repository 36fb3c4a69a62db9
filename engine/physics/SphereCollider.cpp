/*
 * Gives a ball collider its world-space size, bounds, nearest point and Bullet shape. All of them
 * rest on WorldRadius, so a change of scale reaches each one.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/GameObject.h"

namespace Engine
{

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type)
{
    type.Base<Collider>().Field("radius", &SphereCollider::radius);
}
ENGINE_REGISTER(SphereCollider);

float SphereCollider::WorldRadius() const
{
    const Vector3 scale = glm::abs(GetTransform()->LossyScale());
    // Absolute values keep a mirrored scale positive: radius 0.5 under (1, -3, 2) gives 1.5.
    return std::abs(radius) * std::max({scale.x, scale.y, scale.z});
}

Bounds SphereCollider::GetBounds() const
{
    return {WorldCenter(), Vector3(WorldRadius())};
}

Vector3 SphereCollider::ClosestPoint(Vector3 point) const
{
    const Vector3 middle = WorldCenter();
    const float distance = Math::Distance(point, middle);
    const float reach = WorldRadius();
    // Also covers a point at the very centre, where the division below would be by zero.
    if (distance <= reach)
        return point;
    return middle + (point - middle) * (reach / distance);
}

Collider::ShapeKey SphereCollider::CurrentKey() const
{
    const Vector3 offset = ScaledCenter();
    // Uses the same clamped radius as MakeShape, so the key changes when the built ball does. The
    // offset is included because the shape itself does not hold it.
    return {std::max(WorldRadius(), 1e-4f), offset.x, offset.y, offset.z, 0, 0, 0, 0};
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(bool) const
{
    return std::make_unique<btSphereShape>(std::max(WorldRadius(), 1e-4f));
}

} // namespace Engine
