#pragma once

#include "engine/physics2d/Collider2D.h"

namespace Engine
{

/// An outline with holes, in the object's space: path 0 is the outline and each later path cuts a hole or a notch out
/// of it. A point is inside when it is inside path 0 and inside no later path, so holes that overlap stay holes. A
/// path of fewer than three points has no area.
class PolygonCollider2D : public Collider2D
{
public:
    int PathCount() const { return int(paths.size()); }
    /// Empty for a bad index.
    const std::vector<Vector2>& GetPath(int index) const;
    /// Adds paths up to the index when it is past the end; a negative index is refused with a warning.
    void SetPath(int index, std::vector<Vector2> path);
    /// Drops or adds empty paths.
    void SetPathCount(int count);

    static void Describe(TypeBuilder<PolygonCollider2D>& type);

protected:
    void BuildShape(Shape2D& shape, const Transform& transform) const override;

private:
    std::vector<std::vector<Vector2>> paths;
};

} // namespace Engine
