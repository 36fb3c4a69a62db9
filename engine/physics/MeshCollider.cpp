/*
 * Gives a collider made of triangles its bounds, its nearest surface point and its Bullet shape.
 * Geometry is read through Vertices and Triangles, which choose between the mesh and a unit cube
 * by the same test, so that indices and vertices match. MakeShape either copies the vertices into
 * a hull or fills member arrays that the triangle shape goes on reading, so these must outlive
 * that shape. CurrentKey sums up in numbers the settings that the shape is built from.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/GameObject.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace Engine
{

namespace
{

const std::vector<Vector3> cubeVertices = {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, .5f, -.5f}, {-.5f, .5f, -.5f},
                                           {-.5f, -.5f, .5f},  {.5f, -.5f, .5f},  {.5f, .5f, .5f},  {-.5f, .5f, .5f}};
// Two triangles a face, wound so that the cross product of the first two edges points out of the
// cube.
const std::vector<int> cubeTriangles = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                                        3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};

/// From Ericson's Real-Time Collision Detection, 5.1.5.
Vector3 ClosestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c)
{
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Math::Dot(ab, ap), d2 = Math::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0)
        return a;
    const Vector3 bp = p - b;
    const float d3 = Math::Dot(ab, bp), d4 = Math::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    // With a (0, 0, 0), b (2, 0, 0), c (0, 2, 0) and p (1, -1, 0), d1 is 2, d3 is -2 and vc is -8,
    // so p lies beyond edge ab and the answer is 2 / 4 of the way along it, at (1, 0, 0).
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Math::Dot(ab, cp), d6 = Math::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float sum = va + vb + vc;
    // A triangle without area can leave no weights to divide by.
    if (sum == 0)
        return a;
    return a + ab * (vb / sum) + ac * (vc / sum);
}

} // namespace

MeshCollider::MeshCollider() = default;

// Defined here, where btTriangleIndexVertexArray is a complete type, as destroying the unique_ptr
// needs.
MeshCollider::~MeshCollider() = default;

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type)
{
    type.Base<Collider>().Field("sharedMesh", &MeshCollider::sharedMesh).Field("convex", &MeshCollider::convex);
}
ENGINE_REGISTER(MeshCollider);

const std::vector<Vector3>& MeshCollider::Vertices() const
{
    const CollisionMesh* mesh = sharedMesh.Get();
    return mesh && !mesh->ValidTriangles().empty() ? mesh->vertices : cubeVertices;
}

const std::vector<int>& MeshCollider::Triangles() const
{
    const CollisionMesh* mesh = sharedMesh.Get();
    return mesh && !mesh->ValidTriangles().empty() ? mesh->ValidTriangles() : cubeTriangles;
}

Bounds MeshCollider::GetBounds() const
{
    const std::vector<Vector3>& vertices = Vertices();
    // Starts as a point at a real vertex, since a box begun at the origin would stretch to take it
    // in.
    Bounds local{vertices.front(), {}};
    for (const Vector3& vertex : vertices)
        local.Encapsulate(vertex);
    local.center += center;
    return local.Transformed(GetTransform()->LocalToWorld());
}

Vector3 MeshCollider::ClosestPoint(Vector3 point) const
{
    const Transform& transform = *GetTransform();
    const std::vector<Vector3>& vertices = Vertices();
    const std::vector<int>& triangles = Triangles();
    Vector3 best = point;
    float bestDistance = Math::infinity;
    for (std::size_t i = 0; i + 3 <= triangles.size(); i += 3)
    {
        // Corners go to world space first, because under uneven scale the nearest point in the
        // object's frame may not be the nearest in the world.
        const Vector3 nearest = ClosestOnTriangle(point, transform.TransformPoint(vertices[triangles[i]] + center),
                                                  transform.TransformPoint(vertices[triangles[i + 1]] + center),
                                                  transform.TransformPoint(vertices[triangles[i + 2]] + center));
        const float distance = Math::SqrMagnitude(nearest - point);
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = nearest;
        }
    }
    return best;
}

Collider::ShapeKey MeshCollider::CurrentKey() const
{
    const Vector3 scale = ShapeScale();
    const Vector3 offset = ScaledCenter();
    // The mesh's handle tells one mesh from another.
    const auto mesh = static_cast<float>(sharedMesh.Key() & 0xffffff);
    return {scale.x, scale.y, scale.z, offset.x, offset.y, offset.z, mesh, convex ? 1.f : 0.f};
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(bool asHull) const
{
    // Mirrored axes keep their sign, so that the triangles stay where the object shows them.
    const Vector3 lossy = GetTransform()->LossyScale();
    const Vector3 scale = ShapeScale() * Vector3(Math::Sign(lossy.x), Math::Sign(lossy.y), Math::Sign(lossy.z));
    const std::vector<Vector3>& vertices = Vertices();
    if (asHull || convex)
    {
        auto hull = std::make_unique<btConvexHullShape>();
        // Points are added without refreshing the box, which is then worked out once.
        for (const Vector3& vertex : vertices)
            hull->addPoint(Bullet::From(vertex * scale), false);
        hull->recalcLocalAabb();
        return hull;
    }
    // Bullet keeps pointers into points and indices, not copies, so neither may change while the
    // shape made from them is in use.
    points.clear();
    for (const Vector3& vertex : vertices)
        points.insert(points.end(), {vertex.x * scale.x, vertex.y * scale.y, vertex.z * scale.z});
    indices = Triangles();
    arrays = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(indices.size() / 3), indices.data(),
                                                          3 * sizeof(int), static_cast<int>(vertices.size()),
                                                          points.data(), 3 * sizeof(float));
    return std::make_unique<btBvhTriangleMeshShape>(arrays.get(), true);
}

} // namespace Engine
