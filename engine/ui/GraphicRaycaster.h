#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/HierarchyCache.h"

#include <vector>

namespace Engine
{

class Camera;
class Canvas;
class GameObject;
class Graphic;
class GraphicRaycaster;

/// What the pointer hit.
struct RaycastResult
{
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<GraphicRaycaster> module;
    /// From the event camera to the hit, in world units; 0 for an overlay.
    float distance = 0;
    /// The canvas's render order, and the graphic's place in drawing order within it (greater is in front).
    int sortingOrder = 0;
    int depth = 0;
    Vector3 worldPosition{};
    /// Pixels from the bottom left.
    Vector2 screenPosition{};
};

/// Lets the pointer find the graphics of the canvas on its object. A hit is a graphic that is a raycast target,
/// enabled in an active object, with its rectangle under the point, inside every mask above it, and under no canvas
/// group that stops raycasts.
class GraphicRaycaster : public Component
{
public:
    /// Leaves out graphics that face away from the event camera.
    bool ignoreReversedGraphics = true;

    /// Appends this canvas's hits at a screen point (pixels from the bottom left), front to back. Allocates nothing
    /// once `results` has grown.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    /// The camera through which the canvas is hit; none for an overlay.
    Ref<Camera> EventCamera() const;
    Ref<Canvas> GetCanvas() const;

    /// Every enabled raycaster's hits, front to back: overlay canvases first, then by the camera's depth, then by
    /// render order, then by place in the hierarchy. `results` is cleared first.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<GraphicRaycaster>& type);

private:
    HierarchyCache<Canvas> canvas;
};

} // namespace Engine
