#pragma once

#include "framework/camera/_Camera.h"
#include "framework/core/LerpUtils.h"

namespace Ovix
{

/// The head camera of a first-person player: it tilts up and down; the player's body turns left and right.
class FirstPersonCamera : public _Camera
{
public:
    /// The look sensitivity; y scales tilt input.
    Vector2 sensitivity{15, 15};
    /// The tilt limits, in degrees.
    float minY = -60;
    float maxY = 60;
    /// The tilt now, in degrees.
    float actualTilt = 0;
    float targetTilt = 0;

    /// Leaves its engine camera and target as they are: the player carries this camera.
    void Awake() override {}
    /// One frame's tilt, from the player's update while in first person.
    void _UpdateFPCamera();
    /// The instant flag also shows the tilt at once.
    void SetPitch(float pitch, bool isInstant);
    /// From look input: the tilt moves at once by `sensitivity.y` × amount.
    void IncreasePitch(float amount);
    bool IsTilting() const { return actualTilt != 0; }
    float GetTilt() const { return actualTilt; }
    float GetTargetTilt() const { return targetTilt; }

    static void Describe(TypeBuilder<FirstPersonCamera>& type);

private:
    LerpUtils::FloatLerp tiltLerp{false};
};

} // namespace Ovix
