/*
 * Gives a box collider its Bullet shape and answers bounds and nearest-point queries from the same
 * size, center and transform.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/GameObject.h"

namespace Engine
{

namespace
{

/// Bullet's usual rounding of convex corners, shrunk for boxes thinner than it.
constexpr float margin = 0.04f;

} // namespace

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type)
{
    type.Base<Collider>().Field("size", &BoxCollider::size);
}
ENGINE_REGISTER(BoxCollider);

Vector3 BoxCollider::HalfExtents() const
{
    // Size 1 at scale 2 gives a half extent of 1. Negative sizes count as positive, and the floor
    // keeps a size of zero from making an empty shape.
    return glm::max(glm::abs(size) * ShapeScale() / 2.f, Vector3(1e-4f));
}

Bounds BoxCollider::GetBounds() const
{
    return Bounds{center, glm::abs(size) / 2.f}.Transformed(GetTransform()->LocalToWorld());
}

Vector3 BoxCollider::ClosestPoint(Vector3 point) const
{
    const Quaternion rotation = GetTransform()->Rotation();
    const Vector3 middle = WorldCenter();
    const Vector3 half = glm::abs(size) * glm::abs(GetTransform()->LossyScale()) / 2.f;
    // In the box's own axes the nearest point is a clamp per axis, which leaves a point inside
    // unchanged.
    const Vector3 local = glm::clamp(Math::Inverse(rotation) * (point - middle), -half, half);
    return middle + rotation * local;
}

Collider::ShapeKey BoxCollider::CurrentKey() const
{
    const Vector3 half = HalfExtents();
    const Vector3 offset = ScaledCenter();
    return {half.x, half.y, half.z, offset.x, offset.y, offset.z, 0, 0};
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(bool) const
{
    const Vector3 half = HalfExtents();
    auto shape = std::make_unique<btBoxShape>(Bullet::From(half));
    // A thinnest half extent of 0.02 gives a margin of 0.01, while one of 0.5 keeps the full 0.04.
    shape->setMargin(std::min(margin, std::min({half.x, half.y, half.z}) / 2));
    return shape;
}

} // namespace Engine
