#pragma once

#include "framework/camera/_Camera.h"
#include "framework/core/LerpUtils.h"

namespace Engine
{
class Animator;
}

namespace Ovix
{

class Player;

/// The head camera of a first-person player: it tilts up and down, bobs while the player walks and zooms with the mouse
/// wheel; the player's body turns left and right.
class FirstPersonCamera : public _Camera
{
public:
    /// The look sensitivity; y scales tilt input.
    Vector2 sensitivity{15, 15};
    /// The tilt limits, in degrees.
    float minY = -60;
    float maxY = 60;
    bool allowMouseWheelZooming = false;
    /// The field-of-view limits of the zoom, in degrees.
    float minimumZoom = 13;
    float maximumZoom = 65;
    bool headBob = true;
    FirstPersonHeadBobMethod headBobMethod = FirstPersonHeadBobMethod::BuiltIn;
    float builtInSpeedFactor = 1;
    /// The bob's height, in units.
    float bobbingAmount = 0.2f;
    /// For a CustomAnimation bob; found on this object at wake.
    Ref<Engine::Animator> headBobAnimator;
    /// Animator float parameters for the forward and sideways speeds.
    std::string headBobSpeedParameter;
    std::string headBobSpeedSideParameter;
    /// The tilt now, in degrees.
    float actualTilt = 0;
    /// The bob's phase, in radians.
    float bobTimer = 0;
    /// The local height without the bob.
    float height = 0;
    /// The bob now.
    float deltaHeight = 0;
    /// The player among the parents; found at wake.
    Ref<Player> player;
    float targetTilt = 0;

    /// Leaves its engine camera and target as they are: the player carries this camera.
    void Awake() override;
    /// Also looks for its player again whenever a scene initialises, until it has one.
    void OnEnable() override;
    /// One frame's tilt, bob and zoom, from the player's update while in first person.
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
    void FindParts();
    void UpdateBuiltInBob();
    void UpdateAnimatedBob();
    void UpdateZoom();

    LerpUtils::FloatLerp tiltLerp{false};
};

} // namespace Ovix
