#pragma once

#include "framework/camera/CursorInfluenceCamera.h"
#include "framework/core/LerpUtils.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Ovix
{

/// The scrolling camera of 2D scenes: it follows its target with a dead zone, damping and look-ahead, within limits
/// that a backdrop sprite may set. An orthographic camera moves by its scroll; a perspective one keeps its place and
/// shifts its vanishing point, so that a painted backdrop keeps its perspective.
class GameCamera2D : public CursorInfluenceCamera
{
public:
    /// That axis does not scroll.
    bool lockHorizontal = true;
    bool lockVertical = true;
    bool limitHorizontal = false;
    bool limitVertical = false;
    /// A backdrop whose bounds set the limits, so that the view never leaves it.
    Ref<Engine::SpriteRenderer> backgroundConstraint;
    /// Minimum and maximum scroll.
    Vector2 constrainHorizontal{};
    Vector2 constrainVertical{};
    /// Half the size of the dead zone on each axis, in offset units.
    Vector2 freedom{};
    /// 0 or less: no damping.
    float dampSpeed = 0.9f;
    /// Look-ahead in the target's facing.
    Vector2 directionInfluence{};
    Vector2 afterOffset{};
    /// Rounds the applied offset to a grid of `unitSnap`.
    bool doSnapping = false;
    float unitSnap = 0.1f;
    /// The current scroll.
    Vector2 perspectiveOffset{};
    /// The camera's position with no scroll.
    Vector3 originalPosition{};
    Vector2 desiredOffset{};
    bool haveSetOriginalPosition = false;
    /// The size for which the limits were last taken from the backdrop.
    float lastOrthographicSize = 0;
    LerpUtils::FloatLerp xLerp{false};
    LerpUtils::FloatLerp yLerp{false};

    void ForceRecordOriginalPosition();
    /// Scrolls to `afterOffset` at once.
    void SnapToOffset();
    /// Without applying it.
    void SetPerspectiveOffset(Vector2 offset) { perspectiveOffset = offset; }
    /// The scroll as applied, snapped to the grid when snapping.
    Vector2 GetPerspectiveOffset() override;
    void SetCorrectRotation();
    bool IsCorrectRotation();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    bool Is2D() override { return true; }
    void _Update() override;
    void MoveCameraInstant() override;
    Ovix::TransparencySortMode TransparencySortMode() override { return Ovix::TransparencySortMode::Orthographic; }

    static void Describe(TypeBuilder<GameCamera2D>& type);

private:
    void OnTeleport(Ref<GameObject> movedObject);
    void OnUpdatePlayableScreenArea();
    void UpdateBackgroundConstraint();
    void MoveCamera();
    void TargetThePlayer();
    void SetDesired();
    Vector2 GetOffsetForPosition(Vector3 targetPosition);
    Vector2 GetSnapOffset() const;
    /// The view's width over height, as the player sees it.
    float ViewAspect();
    void SetProjection();
};

} // namespace Ovix
