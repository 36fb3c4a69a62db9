/*
 * Finds the camera behind a pointer's current or press hit by asking the raycaster that made it; a
 * hit without one gives an empty reference.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/render/Camera.h"

namespace Engine
{

namespace
{

Ref<Camera> CameraOf(const RaycastResult& hit)
{
    return hit.module ? hit.module->EventCamera() : Ref<Camera>();
}

} // namespace

Ref<Camera> PointerEventData::EnterEventCamera() const
{
    return CameraOf(pointerCurrentRaycast);
}

Ref<Camera> PointerEventData::PressEventCamera() const
{
    return CameraOf(pointerPressRaycast);
}

} // namespace Engine
