#pragma once

#include "engine/core/Math.h"

namespace Engine
{

class Canvas;
class Transform;

/// Where a root canvas that is shown on the screen sits: filling the screen in pixels for an overlay, or the view of
/// its camera at its plane distance.
struct CanvasPlacement
{
    /// In canvas units.
    Vector2 size{};
    Vector3 position{};
    Quaternion rotation{1, 0, 0, 0};
    /// World units for each canvas unit.
    float scale = 1;

    /// False for a canvas under another or a world-space one, which keep their own pose and size.
    static bool OfRoot(const Canvas& canvas, Vector2 pivot, CanvasPlacement& placement);
    /// Sets the pose where it differs, so that a canvas at rest moves nothing.
    void Apply(Transform& transform) const;
};

} // namespace Engine
