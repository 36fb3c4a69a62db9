#pragma once

#include "framework/camera/CursorInfluenceCamera.h"

namespace Ovix
{

/// The follow camera of 3D scenes. Each of its six degrees of freedom (position x, y, z, pitch, spin, field of view) is
/// locked, or follows the target's movement since the scene began: the designer's value plus an offset plus a gradient
/// times the target's displacement along a chosen axis, clamped to a range if asked and reached with damping.
class GameCamera : public CursorInfluenceCamera
{
public:
    /// Target displacement is measured from the scene's default player start.
    bool actFromDefaultPlayerStart = true;
    bool lockXLocAxis = true;
    bool lockYLocAxis = true;
    bool lockZLocAxis = true;
    bool lockXRotAxis = true;
    bool lockYRotAxis = true;
    bool lockFOV = true;
    CameraLocConstrainType xLocConstrainType = CameraLocConstrainType::TargetX;
    CameraLocConstrainType yLocConstrainType = CameraLocConstrainType::TargetHeight;
    CameraLocConstrainType zLocConstrainType = CameraLocConstrainType::TargetX;
    CameraLocConstrainType xRotConstrainType = CameraLocConstrainType::TargetHeight;
    CameraRotConstrainType yRotConstrainType = CameraRotConstrainType::TargetX;
    float xGradient = 1;
    float yGradientLoc = 1;
    float zGradient = 1;
    float xGradientRot = 2;
    float yGradient = 2;
    float FOVGradient = 2;
    float xOffset = 0;
    float yOffsetLoc = 0;
    float zOffset = 0;
    float xOffsetRot = 0;
    float yOffset = 0;
    float FOVOffset = 0;
    /// Half-widths of the side-scrolling dead zones, in units.
    float xFreedom = 2;
    float yFreedom = 2;
    float zFreedom = 2;
    bool limitX = false;
    bool limitYLoc = false;
    bool limitZ = false;
    bool limitXRot = false;
    bool limitY = false;
    bool limitFOV = false;
    /// The look-at point's offset from the target.
    float targetHeight = 0;
    float targetXOffset = 0;
    float targetZOffset = 0;
    /// Clamp ranges (minimum, maximum) of each degree of freedom.
    Vector2 constrainX{};
    Vector2 constrainYLoc{};
    Vector2 constrainZ{};
    Vector2 constrainXRot{};
    Vector2 constrainY{};
    Vector2 constrainFOV{};
    /// Look-ahead in the target's facing direction.
    float directionInfluence = 0;
    /// 0 or less moves at once.
    float dampSpeed = 0.9f;
    bool focalPointIsTarget = false;
    Vector3 desiredPosition{};
    float desiredSpin = 0;
    float desiredPitch = 0;
    float desiredFOV = 0;
    /// Where the target stood when the displacement began; zero until recorded.
    Vector3 originalTargetPosition{};
    Vector3 originalPosition{};
    /// Designer spin (Euler y), pitch (Euler x, -180..180) and field of view.
    float originalSpin = 0;
    float originalPitch = 0;
    float originalFOV = 0;
    bool haveSetOriginalPosition = false;

    /// Whether all six degrees of freedom are locked.
    bool AllLocked() const;

    void Awake() override;
    void Start() override;
    void SwitchTarget(Ref<Engine::Transform> newTarget) override;
    void _Update() override;
    void MoveCameraInstant() override;

    static void Describe(TypeBuilder<GameCamera>& type);

private:
    void SetOriginalPosition();
    void SetTargetOriginalPosition();
    float GetDesiredPosition(float start, float gradient, float offset, CameraLocConstrainType type);
    void SetDesired();
    /// Side-scrolling on one axis: the desired value moves only once the target leaves the dead zone about the camera.
    static float TrackDeadZone(float desired, float target, float camera, float freedom, float offset);
    float CurrentFOV();
    void SetFOV(float value);
    /// The rotation looking at the target's offset point, with `withInfluence` the look-ahead too.
    Quaternion LookAtTarget(bool withInfluence);
    Vector3 LimitedSpin(Quaternion rotation) const;
    void UpdateFocalPoint();
};

} // namespace Ovix
