#pragma once

#include "framework/camera/CameraEnums.h"
#include "framework/core/Vocabulary.h"

namespace Engine
{
class Camera;
}

namespace Ovix
{

class Char;

/// The base of the game cameras: a designer-placed viewpoint that works out where the view should be each frame. It
/// draws nothing itself; the main camera attaches to one and copies it.
class _Camera : public Component
{
public:
    /// The active player is the target.
    bool targetIsPlayer = true;
    Ref<Engine::Transform> target;
    /// Input comes from dragging the screen.
    bool isDragControlled = false;
    float focalDistance = 10;
    /// The character on the target, if any.
    Ref<Char> targetChar;
    /// The last input vector, for the dragged and orbiting cameras.
    Vector2 inputMovement{};
    /// Whether the camera counts as 2D.
    bool is2D = false;

    Ref<Engine::Camera> Camera();
    Ref<Engine::Transform> Transform();
    Ref<Engine::Transform> CameraTransform();
    /// The active player's transform when the player is the target (absent without one), else `target`.
    Ref<Engine::Transform> Target();
    /// The facing of the target character, else of the target, else zero.
    Vector3 TargetForward();
    /// Whether the main camera is attached to this one.
    bool IsActive();
    /// Forward flattened (y cleared, not renormalised) times v.x, plus right times v.z.
    Vector3 PositionRelativeToCamera(Vector3 v);
    /// Clamped into the range, whichever end is the smaller.
    static float ConstrainAxis(float value, Vector2 range);
    void SetSplitScreen();
    void RemoveSplitScreen();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// The cursor's nudge of the view; zero here. Each call advances its smoothing.
    virtual Vector2 CreateRotationOffset() { return {}; }
    virtual void SwitchTarget(Ref<Engine::Transform> newTarget);
    virtual bool Is2D() { return is2D; }
    bool IsFor2D() const { return is2D; }
    void SetIsFor2D(bool state) { is2D = state; }
    /// One frame's step, called by the state handler whether or not the camera is attached.
    virtual void _Update() {}
    /// Takes the current player as its target again.
    virtual void ResetTarget();
    /// Jumps to where it would glide.
    virtual void MoveCameraInstant() {}
    virtual Vector2 GetPerspectiveOffset() { return {}; }
    virtual Ovix::TransparencySortMode TransparencySortMode();

    static void Describe(TypeBuilder<_Camera>& type);

private:
    Ref<Engine::Transform> _transform;
    Ref<Engine::Transform> _cameraTransform;
    Ref<Engine::Camera> _camera;
};

} // namespace Ovix
