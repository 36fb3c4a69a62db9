#pragma once

#include "engine/physics/Collider.h"

namespace Engine
{

/// A cylinder with round ends, along one of the object's axes.
class CapsuleCollider : public Collider
{
public:
    float radius = 0.5f;
    /// From end to end, the round ends included.
    float height = 2;
    /// The axis: 0 for x, 1 for y, 2 for z.
    int direction = 1;

    Bounds GetBounds() const override;
    Vector3 ClosestPoint(Vector3 point) const override;
    ShapeKey CurrentKey() const override;

    static void Describe(TypeBuilder<CapsuleCollider>& type);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(bool convex) const override;

    struct Measures
    {
        int axis;
        float radius;
        /// Of the straight part.
        float halfLength;
    };

    /// In the world's units.
    Measures Measure() const;

private:
    /// The ends of the straight part, in the world.
    std::pair<Vector3, Vector3> Segment() const;
};

} // namespace Engine
