/*
 * Checks a mesh's triangle list against its vertices once and keeps the valid part for later
 * calls.
 */
#include "engine/physics/CollisionMesh.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Engine
{

void CollisionMesh::Describe(TypeBuilder<CollisionMesh>& type)
{
    type.Field("vertices", &CollisionMesh::vertices).Field("triangles", &CollisionMesh::triangles);
}
ENGINE_REGISTER(CollisionMesh);

const std::vector<int>& CollisionMesh::ValidTriangles() const
{
    if (isChecked)
        return checked;
    // The result is kept for good: vertices and triangles must be filled in before the first call,
    // as later changes to them are not seen.
    isChecked = true;
    const std::string& file = SourcePath().empty() ? Name() : SourcePath();
    if (triangles.size() % 3 != 0)
        Log::Error(fmt::format("{}: CollisionMesh.triangles: {} numbers do not make whole triangles; the last {} are "
                               "left out",
                               file, triangles.size(), triangles.size() % 3),
                   this);
    const auto count = static_cast<int>(vertices.size());
    // With 7 numbers the loop reads those from 0 and 3 and stops at 6, so an unfinished triangle
    // is not read.
    for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3)
    {
        const int* corner = &triangles[first];
        // With 4 vertices, 0 to 3 are valid; one bad number drops the whole triangle, as its other
        // corners mean nothing alone.
        if (std::all_of(corner, corner + 3, [&](int index) { return index >= 0 && index < count; }))
        {
            checked.insert(checked.end(), corner, corner + 3);
            continue;
        }
        Log::Error(fmt::format("{}: CollisionMesh.triangles: triangle {} ({}, {}, {}) names a vertex outside 0..{}",
                               file, first / 3, corner[0], corner[1], corner[2], count - 1),
                   this);
    }
    return checked;
}

} // namespace Engine
