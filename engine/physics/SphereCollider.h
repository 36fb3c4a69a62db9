#pragma once

#include "engine/physics/Collider.h"

namespace Engine
{

/// A ball. Under an uneven scale it takes the largest axis.
class SphereCollider : public Collider
{
public:
    float radius = 0.5f;

    Bounds GetBounds() const override;
    Vector3 ClosestPoint(Vector3 point) const override;
    ShapeKey CurrentKey() const override;
    /// In the world.
    float WorldRadius() const;

    static void Describe(TypeBuilder<SphereCollider>& type);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(bool convex) const override;
};

} // namespace Engine
