#pragma once

#include "engine/physics/Collider.h"

#include <vector>

class btTriangleIndexVertexArray;

namespace Engine
{

class CollisionMesh;

/// A collider of triangles, from a CollisionMesh, or the unit box without one. On a body, or when convex, it is the
/// hull round its vertices.
class MeshCollider : public Collider
{
public:
    Ref<CollisionMesh> sharedMesh;
    bool convex = false;

    MeshCollider();
    ~MeshCollider() override;

    Bounds GetBounds() const override;
    Vector3 ClosestPoint(Vector3 point) const override;
    ShapeKey CurrentKey() const override;

    static void Describe(TypeBuilder<MeshCollider>& type);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(bool asHull) const override;

private:
    const std::vector<Vector3>& Vertices() const;
    const std::vector<int>& Triangles() const;

    // What Bullet's triangle shape reads, in the object's frame with its scale.
    mutable std::vector<float> points;
    mutable std::vector<int> indices;
    mutable std::unique_ptr<btTriangleIndexVertexArray> arrays;
};

} // namespace Engine
