#pragma once

#include "engine/physics/Collider.h"

namespace Engine
{

/// A box along the object's axes.
class BoxCollider : public Collider
{
public:
    /// Before the object's scale.
    Vector3 size{1, 1, 1};

    Bounds GetBounds() const override;
    Vector3 ClosestPoint(Vector3 point) const override;
    ShapeKey CurrentKey() const override;

    static void Describe(TypeBuilder<BoxCollider>& type);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(bool convex) const override;

private:
    Vector3 HalfExtents() const;
};

} // namespace Engine
