#include "framework/camera/FirstPersonCamera.h"

#include "framework/characters/Player.h"
#include "framework/core/VaraZirizev.h"

#include <algorithm>

namespace Ovix
{

namespace
{

/// The tilt's speed without a player to take the turn speed from.
constexpr float defaultTiltSpeed = 7;

} // namespace

void FirstPersonCamera::_UpdateFPCamera()
{
    if (actualTilt != targetTilt)
    {
        const Ref<Player> player = GetComponentInParent<Player>();
        actualTilt = tiltLerp.Update(actualTilt, targetTilt, player ? player->turnSpeed : defaultTiltSpeed);
    }
    actualTilt = std::clamp(actualTilt, minY, maxY);
    Transform()->SetLocalRotation(Math::Euler(actualTilt, 0, 0));
    // TODO(FirstPersonCamera): the head bob and the mouse-wheel zoom.
}

void FirstPersonCamera::SetPitch(float pitch, bool isInstant)
{
    targetTilt = pitch;
    if (isInstant)
        actualTilt = pitch;
}

void FirstPersonCamera::IncreasePitch(float amount)
{
    actualTilt += sensitivity.y * amount;
    targetTilt = actualTilt;
}

void FirstPersonCamera::Describe(TypeBuilder<FirstPersonCamera>& type)
{
    type.Base<_Camera>()
        .Field("sensitivity", &FirstPersonCamera::sensitivity)
        .Field("minY", &FirstPersonCamera::minY)
        .Field("maxY", &FirstPersonCamera::maxY)
        .Field("actualTilt", &FirstPersonCamera::actualTilt)
        .Field("targetTilt", &FirstPersonCamera::targetTilt);
}
ENGINE_REGISTER(FirstPersonCamera);

} // namespace Ovix
