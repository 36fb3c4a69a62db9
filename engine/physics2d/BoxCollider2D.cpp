/*
 * Turns a size and offset into a four-cornered world-space outline for the 2D shape.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include "engine/scene/Transform.h"

namespace Engine
{

void BoxCollider2D::SetSize(Vector2 value)
{
    size = value;
    ShapeChanged();
}

void BoxCollider2D::BuildShape(Shape2D& shape, const Transform& transform) const
{
    // A negative size would swap the corners and reverse their counter-clockwise order. Size (2,
    // 1) without offset runs from (-1, -0.5) to (1, 0.5).
    const Vector2 half = glm::abs(size) / 2.f;
    const Vector2 corners[4] = {offset - half, offset + Vector2(half.x, -half.y), offset + half,
                                offset + Vector2(-half.x, half.y)};
    std::vector<Vector2>& outline = shape.BeginPaths(1)[0];
    // Transforming each corner by itself keeps rotation and uneven scale exact.
    for (const Vector2& corner : corners)
        outline.emplace_back(Vector2(transform.TransformPoint(Vector3(corner, 0))));
    shape.FinishPaths();
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type)
{
    type.Base<Collider2D>().Field("size", &BoxCollider2D::size);
}
ENGINE_REGISTER(BoxCollider2D);

} // namespace Engine
