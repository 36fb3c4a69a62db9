#pragma once

#include "framework/camera/_Camera.h"
#include "framework/core/AdvGame.h"

namespace Ovix
{

/// Orbits its target at a distance. Input axes or drags turn it about the vertical (spin) and tilt it (pitch), with
/// acceleration, limits and inversion; the wheel zooms; a sphere cast keeps it in front of walls; scripts turn it to
/// given angles over a time.
class GameCameraThirdPerson : public _Camera
{
public:
    RotationLock spinLock = RotationLock::Free;
    RotationLock pitchLock = RotationLock::Locked;
    /// Input is also taken in those game states.
    bool canRotateDuringConversations = false;
    bool canRotateDuringCutscenes = false;
    /// The orbit centre's offset from the target.
    float horizontalOffset = 0;
    float verticalOffset = 2;
    /// The orbit radius.
    float distance = 2;
    bool allowMouseWheelZooming = false;
    bool detectCollisions = true;
    float collisionRadius = 0.3f;
    LayerMask collisionLayerMask = LayerMask::All();
    /// The limits of zooming, and the closest a wall may pull the camera in.
    float minDistance = 1;
    float maxDistance = 3;
    bool focalPointIsTarget = false;
    /// Input is taken only while the cursor is locked.
    bool toggleCursor = false;
    float spinSpeed = 5;
    float spinAccleration = 5;
    float spinDeceleration = 5;
    /// The input axis that spins.
    std::string spinAxis;
    bool invertSpin = false;
    /// A locked or limited spin stays behind the target's facing.
    bool alwaysBehind = false;
    bool resetSpinWhenSwitch = false;
    /// Degrees from the target's facing, when always behind.
    float spinOffset = 0;
    /// The spin's limit either way, when Limited.
    float maxSpin = 40;
    float pitchSpeed = 3;
    float pitchAccleration = 20;
    float pitchDeceleration = 20;
    /// A Locked pitch is held at `maxPitch`.
    float maxPitch = 40;
    float minPitch = -40;
    std::string pitchAxis;
    bool invertPitch = false;
    bool resetPitchWhenSwitch = false;
    /// The target speed grows with the input's size.
    bool inputAffectsSpeed = false;
    /// The pull towards the target that a wall in between gives.
    Vector3 actualCollisionOffset{};
    /// Velocities.
    float deltaDistance = 0;
    float deltaSpin = 0;
    float deltaPitch = 0;
    /// The angles now, in degrees.
    float roll = 0;
    float spin = 0;
    float pitch = 0;
    /// The designer's angles; the pitch read within -180..180.
    float initialPitch = 0;
    float initialSpin = 0;
    /// The orbit's centre, and where the camera should be.
    Vector3 centrePosition{};
    Vector3 targetPosition{};
    Quaternion targetRotation = Math::identity;
    /// A scripted turn is running.
    bool autoControlPitch = false;
    bool autoControlSpin = false;
    /// Seconds of scaled game time.
    float autoControlTime = 0;
    float autoControlStartTime = 0;
    float autoPitchAngle = 0;
    float autoSpinAngle = 0;
    MoveMethod autoMoveMethod = MoveMethod::Linear;
    AnimationCurve autoMoveCurve;

    /// Puts unlocked angles back to the designer's when asked to on switching, and ends a scripted turn.
    void ResetRotation();
    /// Turns the flagged angles at once, or over `time` seconds.
    void ForceRotation(bool controlPitch, float newPitch, bool controlSpin, float newSpin, float time = 0,
                       MoveMethod moveMethod = MoveMethod::Linear, const AnimationCurve* curve = nullptr);
    /// Whether the player may turn it now: attached, and in a game state that allows it.
    bool CanAcceptInput();
    /// Whether the spin is measured from the target's own facing, as for a target other than the player.
    bool SpinFollowsTarget();
    /// Pulls the camera in front of what lies between it and its target.
    void DetectCollisions();

    void Awake() override;
    void Start() override;
    void _Update() override;

    static void Describe(TypeBuilder<GameCameraThirdPerson>& type);

private:
    void UpdateTargets(bool onStart);
    void Zoom(float deltaTime);
    Vector2 ReadInput(float deltaTime);
    void FollowBehind(float deltaTime);
    void Spin(float input, float deltaTime);
    void Pitch(float input, float deltaTime);
    float TopSpeed(float speed, float input) const;
    bool TargetIsPlayer();
    void UpdateFocalPoint();
    void Snap();
};

} // namespace Ovix
