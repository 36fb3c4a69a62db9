/*
 * Keeps the paths of a polygon in the object's space and writes them out in world space when the
 * shape is rebuilt. Each setter ends in ShapeChanged, so new paths reach the queries only through
 * a later BuildShape.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace Engine
{

namespace
{
// Gives GetPath something that outlives the call to refer to when the index is bad.
const std::vector<Vector2> noPath;
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const
{
    return index >= 0 && index < PathCount() ? paths[std::size_t(index)] : noPath;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> path)
{
    if (index < 0)
    {
        Log::Warning(fmt::format("{}: PolygonCollider2D has no path {}", GetGameObject()->Path(), index), this);
        return;
    }
    // With two paths, setting index 4 grows the list to five and leaves paths 2 and 3 empty.
    if (index >= PathCount())
        paths.resize(std::size_t(index) + 1);
    paths[std::size_t(index)] = std::move(path);
    ShapeChanged();
}

void PolygonCollider2D::SetPathCount(int count)
{
    // A negative count clears the list instead of wrapping to a huge size.
    paths.resize(std::size_t(std::max(count, 0)));
    ShapeChanged();
}

void PolygonCollider2D::BuildShape(Shape2D& shape, const Transform& transform) const
{
    std::vector<std::vector<Vector2>>& worldPaths = shape.BeginPaths(paths.size());
    const Matrix& toWorld = transform.LocalToWorld();
    // The offset is added before the matrix, so it turns and scales with the object.
    for (std::size_t i = 0; i < paths.size(); ++i)
        for (const Vector2& point : paths[i])
            worldPaths[i].push_back(Vector2(toWorld * Vector4(point + offset, 0, 1)));
    shape.FinishPaths();
}

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& type)
{
    type.Base<Collider2D>().Field("paths", &PolygonCollider2D::paths);
}
ENGINE_REGISTER(PolygonCollider2D);

} // namespace Engine
