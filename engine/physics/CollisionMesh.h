#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

#include <vector>

namespace Engine
{

/// Triangles for a MeshCollider, from a JSON asset: {"type": "CollisionMesh", "vertices": [[x, y, z], ...],
/// "triangles": [0, 1, 2, ...]}, three vertex numbers to a triangle.
class CollisionMesh : public Asset
{
public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    /// The triangles whose three numbers lead to vertices; the others are reported once, with the file, and left out.
    const std::vector<int>& ValidTriangles() const;

    static void Describe(TypeBuilder<CollisionMesh>& type);

private:
    mutable std::vector<int> checked;
    mutable bool isChecked = false;
};

} // namespace Engine
