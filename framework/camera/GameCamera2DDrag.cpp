/*
 * Turns the drag of each frame into a pan of the view. `_Update` fetches the drag through
 * `GetInputVector`, passes each axis that is not locked to `MoveAxis`, adds the fixed offsets, and
 * shows the result by moving the transform or by shifting the projection. Velocity and pan stay in
 * the fields between frames, which lets an axis coast after the drag has ended. `Awake` has to
 * record the resting position first, because the moved transform is rebuilt from it every time.
 */
#include "framework/camera/GameCamera2DDrag.h"

#include "engine/render/Camera.h"
#include "framework/camera/CameraMomentum.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/AdvGame.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"

#include <algorithm>
#include <cmath>

namespace Ovix
{

namespace
{

/// Within this distance of a limit, a limited axis slows in proportion.
constexpr float easeDistance = 5;
/// A drag of this many pixels in a frame asks for the axis's full speed.
constexpr float fullSpeedDrag = 1000;
/// Velocity units for each unit of pan.
constexpr float velocityPerUnit = 100;

} // namespace

// Only the pan changes here: the velocities carry on from the new place, and the view follows at
// the next `_Update`, where a limited axis is also clamped.
void GameCamera2DDrag::SetPosition(Vector2 position)
{
    xPos = position.x;
    yPos = position.y;
}

Vector2 GameCamera2DDrag::GetInputVector()
{
    // Without a main camera there is nothing to compare with, so the drag still counts; a missing
    // state handler or input object, below, gives `noInput` instead.
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
        mainCamera && mainCamera->attachedCamera() != Ref<_Camera>(this))
        return noInput;
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    if (!stateHandler || stateHandler->GetGameState() != GameState::Normal)
        return noInput;
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    if (!input || input->GetDragState() != DragState::_Camera)
        return noInput;
    return input->GetDragVector();
}

void GameCamera2DDrag::Awake()
{
    isDragControlled = true;
    targetIsPlayer = false;
    // Taken before any pan has moved the transform, as `_Update` adds the offset to this point.
    originalPosition = Transform()->Position();
    if (VaraZirizev::GetSettingsManager())
        _is2D = SceneSettings::IsEngine2D();
    _Camera::Awake();
}

// `Axis` arrives as a copy, but its `delta` and `position` are references, so the writes here land
// in the camera's own fields. A drag of 500 pixels on an axis of speed 5 asks for 500 / 1000 * 5 =
// 2.5.
void GameCamera2DDrag::MoveAxis(Axis axis, float input, float deltaTime)
{
    // A faster drag both raises the target speed and reaches it sooner.
    axis.delta = CameraMomentum::Accelerate(axis.delta, input, std::abs(input) / fullSpeedDrag * axis.speed,
                                            axis.acceleration, axis.deceleration, deltaTime);

    // A paused frame has no time, so the velocity cannot decay; the view must not coast on behind the pause menu.
    if (deltaTime <= 0)
        return;
    if (axis.limited)
        axis.delta =
            CameraMomentum::EaseNearLimits(axis.delta, axis.position, axis.invert, axis.min, axis.max, easeDistance);

    // A velocity of 50 moves the pan by 0.5 in this frame, downwards unless the axis is inverted.
    axis.position += (axis.invert ? axis.delta : -axis.delta) / velocityPerUnit;
    // The limits may be given in either order; `std::clamp` needs the lower one first, hence the
    // sorting.
    if (axis.limited)
        axis.position = std::clamp(axis.position, std::min(axis.min, axis.max), std::max(axis.min, axis.max));
}

void GameCamera2DDrag::_Update()
{
    const Vector2 v = GetInputVector();
    inputMovement = v;
    const float deltaTime = Time::DeltaTime();

    if (xLock != RotationLock::Locked)
        MoveAxis(
            {deltaX, xPos, xSpeed, xAcceleration, xDeceleration, invertX, minX, maxX, xLock == RotationLock::Limited},
            v.x, deltaTime);
    if (yLock != RotationLock::Locked)
        MoveAxis(
            {deltaY, yPos, ySpeed, yAcceleration, yDeceleration, invertY, minY, maxY, yLock == RotationLock::Limited},
            v.y, deltaTime);

    // A locked axis keeps the offset it already had, without `xOffset` or `yOffset` being added.
    if (xLock != RotationLock::Locked)
        perspectiveOffset.x = xPos + xOffset;
    if (yLock != RotationLock::Locked)
        perspectiveOffset.y = yPos + yOffset;

    const Ref<Engine::Camera> camera = Camera();
    if (!camera)
        return;
    if (camera->orthographic || !_is2D)
    {
        // Set from the resting position rather than added to the current one, so the pan does not
        // pile up from frame to frame. The depth stays as recorded.
        Transform()->SetPosition(
            {originalPosition.x + perspectiveOffset.x, originalPosition.y + perspectiveOffset.y, originalPosition.z});
        return;
    }
    // A perspective camera in 2D stays where it is and shows the pan through its projection alone.
    camera->SetProjectionMatrix(AdvGame::SetVanishingPoint(*camera, perspectiveOffset, false));
}

void GameCamera2DDrag::Describe(TypeBuilder<GameCamera2DDrag>& type)
{
    type.Base<_Camera>()
        .Field("xLock", &GameCamera2DDrag::xLock)
        .Field("yLock", &GameCamera2DDrag::yLock)
        .Field("xSpeed", &GameCamera2DDrag::xSpeed)
        .Field("ySpeed", &GameCamera2DDrag::ySpeed)
        .Field("xAcceleration", &GameCamera2DDrag::xAcceleration)
        .Field("xDeceleration", &GameCamera2DDrag::xDeceleration)
        .Field("yAcceleration", &GameCamera2DDrag::yAcceleration)
        .Field("yDeceleration", &GameCamera2DDrag::yDeceleration)
        .Field("invertX", &GameCamera2DDrag::invertX)
        .Field("invertY", &GameCamera2DDrag::invertY)
        .Field("minX", &GameCamera2DDrag::minX)
        .Field("maxX", &GameCamera2DDrag::maxX)
        .Field("minY", &GameCamera2DDrag::minY)
        .Field("maxY", &GameCamera2DDrag::maxY)
        .Field("xOffset", &GameCamera2DDrag::xOffset)
        .Field("yOffset", &GameCamera2DDrag::yOffset)
        .Field("deltaX", &GameCamera2DDrag::deltaX)
        .Field("deltaY", &GameCamera2DDrag::deltaY)
        .Field("xPos", &GameCamera2DDrag::xPos)
        .Field("yPos", &GameCamera2DDrag::yPos)
        .Field("perspectiveOffset", &GameCamera2DDrag::perspectiveOffset)
        .Field("originalPosition", &GameCamera2DDrag::originalPosition)
        .Field("_is2D", &GameCamera2DDrag::_is2D)
        .Field("noInput", &GameCamera2DDrag::noInput);
}
ENGINE_REGISTER(GameCamera2DDrag);

} // namespace Ovix
