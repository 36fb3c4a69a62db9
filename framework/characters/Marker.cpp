/*
 * Hides the object's renderer at start and answers where the point is and which way it faces,
 * reading the transform afresh on each call.
 */
#include "framework/characters/Marker.h"

#include "engine/render/Renderer.h"
#include "framework/core/SceneSettings.h"

namespace Ovix
{

void Marker::Awake()
{
    _transform = GetTransform();
    if (const Ref<Engine::Renderer> renderer = GetComponent<Engine::Renderer>())
        renderer->SetEnabled(false);
}

Vector3 Marker::Position() const
{
    return Transform()->Position();
}

Quaternion Marker::Rotation() const
{
    if (SceneSettings::IsEngine2D())
        return Math::AngleAxis(ForwardAngle(), Math::up);
    return Transform()->Rotation();
}

float Marker::ForwardAngle() const
{
    // The sign is turned for use as a yaw: a z angle of 30 gives -30.
    if (SceneSettings::IsEngine2D())
        return -Transform()->EulerAngles().z;
    return Transform()->EulerAngles().y;
}

Vector3 Marker::ForwardDirection() const
{
    if (SceneSettings::IsEngine2D())
        return Rotation() * Math::forward;
    return Transform()->Forward();
}

Ref<Engine::Transform> Marker::Transform() const
{
    // The position and facing can be asked for before Awake has stored the transform.
    return _transform ? _transform : GetTransform();
}

void Marker::Describe(TypeBuilder<Marker>& type)
{
    type.Field("_transform", &Marker::_transform);
}
ENGINE_REGISTER(Marker);

} // namespace Ovix
