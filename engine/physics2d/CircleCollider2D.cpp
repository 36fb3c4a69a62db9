/*
 * Turns a radius and an offset in the object's space into a world circle, and marks the shape
 * stale when the radius is set.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include "engine/scene/Transform.h"

#include <cmath>

namespace Engine
{

void CircleCollider2D::SetRadius(float value)
{
    radius = value;
    ShapeChanged();
}

void CircleCollider2D::BuildShape(Shape2D& shape, const Transform& transform) const
{
    const Vector3 scale = transform.LossyScale();
    const float largest = std::max(std::fabs(scale.x), std::fabs(scale.y));
    // Signs do not count: radius 0.5 under scales (2, -3) gives 1.5.
    shape.SetCircle(Vector2(transform.TransformPoint(Vector3(offset, 0))), std::fabs(radius) * largest);
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type)
{
    type.Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
}
ENGINE_REGISTER(CircleCollider2D);

} // namespace Engine
