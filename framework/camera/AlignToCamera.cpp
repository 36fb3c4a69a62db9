/*
 * Turns an object to match a camera and can hold it at a fixed distance and apparent size. Align
 * sets the rotation first, then the distance, and touches the scale only when the distance was
 * already known, so a zero distanceToCamera needs a second call for that. Both distanceToCamera
 * and scaleFactor use zero for not yet measured and keep their measured value between calls.
 */
#include "framework/camera/AlignToCamera.h"

#include "framework/camera/_Camera.h"

namespace Ovix
{

void AlignToCamera::Awake()
{
    Align();
}

void AlignToCamera::Align()
{
    if (!cameraToAlignTo)
    {
        scaleFactor = {};
        return;
    }
    const Ref<Engine::Transform> own = GetTransform();
    const Ref<Engine::Transform> view = cameraToAlignTo->Transform();
    if (alignType == AlignType::YAxisOnly)
    {
        const Vector3 angles = own->EulerAngles();
        own->SetEulerAngles({angles.x, view->EulerAngles().y, angles.z});
    }
    else
        own->SetRotation(view->Rotation());

    if (lockDistance)
    {
        // Zero means unset: an object 5 away stores 5 and stays where it is.
        if (Math::Approximately(distanceToCamera, 0))
        {
            const float distance = Math::Distance(own->Position(), view->Position());
            if (distance > 0)
                distanceToCamera = distance;
        }
        else if (distanceToCamera < 0)
            distanceToCamera = 0;
        else
        {
            const Vector3 v = own->Position() - view->Position();
            const float length = Math::Magnitude(v);
            // An object 8 away with a distance of 4 moves halfway in along the same line; one
            // exactly at the camera has no direction to keep, so it goes straight ahead of the
            // view.
            if (!Math::Approximately(length, distanceToCamera))
                own->SetPosition(length > 0 ? view->Position() + v / length * distanceToCamera
                                            : view->Position() + view->Forward() * distanceToCamera);
            if (lockScale)
            {
                CalculateScale();
                // The flat object keeps no depth; the engine draws a zero z scale.
                if (scaleFactor != Vector2{})
                    own->SetLocalScale({distanceToCamera * scaleFactor.x, distanceToCamera * scaleFactor.y, 0});
            }
        }
    }
    // Dropped so that locking the scale again measures it afresh.
    if (!lockScale)
        scaleFactor = {};
}

void AlignToCamera::CalculateScale()
{
    if (scaleFactor != Vector2{} || distanceToCamera == 0)
        return;
    const Vector3 scale = GetTransform()->LocalScale();
    // A scale of 2 at distance 4 gives 0.5, so at distance 10 the object is scaled to 5 and looks
    // the same size.
    scaleFactor = {scale.x / distanceToCamera, scale.y / distanceToCamera};
}

void AlignToCamera::Describe(TypeBuilder<AlignToCamera>& type)
{
    type.Field("cameraToAlignTo", &AlignToCamera::cameraToAlignTo)
        .Field("lockDistance", &AlignToCamera::lockDistance)
        .Field("distanceToCamera", &AlignToCamera::distanceToCamera)
        .Field("lockScale", &AlignToCamera::lockScale)
        .Field("scaleFactor", &AlignToCamera::scaleFactor)
        .Field("alignType", &AlignToCamera::alignType);
}
ENGINE_REGISTER(AlignToCamera);

} // namespace Ovix
