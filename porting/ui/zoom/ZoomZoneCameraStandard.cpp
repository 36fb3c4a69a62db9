/*
 * Passes size, aspect and transform straight through to one engine camera, answering 1, 0 and an
 * empty reference for them when there is no camera.
 */
#include "porting/ui/zoom/ZoomZoneCameraStandard.h"

#include "engine/render/Camera.h"

namespace Kestrum
{

float ZoomZoneCameraStandard::Aspect() const
{
    return _cam ? _cam->Aspect() : 1;
}

float ZoomZoneCameraStandard::OrthographicSize() const
{
    return _cam ? _cam->orthographicSize : 0;
}

void ZoomZoneCameraStandard::SetOrthographicSize(float size)
{
    if (_cam)
        _cam->orthographicSize = size;
}

Ref<Transform> ZoomZoneCameraStandard::GetTransform() const
{
    return _cam ? _cam->GetTransform() : Ref<Transform>();
}

} // namespace Kestrum
