/*
 * Computes the size, pose and scale that make a root canvas fill the screen or its camera's view,
 * and writes them to a transform. OfRoot fills in the placement and Apply uses it, so Apply should
 * follow only a true result.
 */
#include "engine/ui/CanvasPlacement.h"

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine
{

bool CanvasPlacement::OfRoot(const Canvas& canvas, Vector2 pivot, CanvasPlacement& placement)
{
    // `placement` is left as it was when this returns false.
    if (canvas.renderMode == RenderMode::WorldSpace || !canvas.IsRootCanvas())
        return false;
    const float factor = canvas.ScaleFactor();
    const Ref<Camera> camera = canvas.renderMode == RenderMode::ScreenSpaceCamera ? canvas.worldCamera : Ref<Camera>();
    // Also taken by a camera canvas whose camera is unset. On a 1920 by 1080 screen with factor 2,
    // the size is 960 by 540 units and a centred pivot sits at (960, 540).
    if (!camera)
    {
        const Vector2 screen(Application::GetPlatform().ScreenSize());
        placement.size = screen / factor;
        placement.position = Vector3(screen * pivot, 0);
        placement.rotation = Quaternion(1, 0, 0, 0);
        placement.scale = factor;
        return true;
    }
    const Rect pixels = camera->PixelRect();
    placement.size = pixels.Size() / factor;
    const float distance = canvas.planeDistance;
    // Corners of the view at the plane, so that any projection, off-centre ones too, is filled.
    const Vector3 lowerLeft = camera->ViewportToWorldPoint({0, 0, distance});
    const Vector3 upperLeft = camera->ViewportToWorldPoint({0, 1, distance});
    placement.rotation = camera->GetTransform()->Rotation();
    // A view 10 world units high over 500 canvas units gives a scale of 0.02. A height of zero
    // would divide by zero, so the scale falls back to 1.
    placement.scale = placement.size.y > 0 ? Math::Magnitude(upperLeft - lowerLeft) / placement.size.y : 1;
    if (placement.scale <= 0)
        placement.scale = 1;
    // The pivot's offset from the lower left corner is turned with the camera, so a tilted view is
    // still filled.
    placement.position = lowerLeft + placement.rotation * Vector3(pivot * placement.size * placement.scale, 0);
    return true;
}

void CanvasPlacement::Apply(Transform& transform) const
{
    if (transform.Position() != position)
        transform.SetPosition(position);
    if (transform.Rotation() != rotation)
        transform.SetRotation(rotation);
    const Vector3 scaled(scale, scale, scale);
    if (transform.LocalScale() != scaled)
        transform.SetLocalScale(scaled);
}

} // namespace Engine
