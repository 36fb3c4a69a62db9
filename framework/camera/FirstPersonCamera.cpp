/*
 * Drives the camera on a player's head: its tilt, its bob while walking and its zoom by the mouse
 * wheel. FindParts looks for the player at wake and, until one is found, again when a scene is
 * initialised. _UpdateFPCamera then eases the tilt, applies it, and runs the bob and the zoom.
 * SetPitch and IncreasePitch only change the stored tilt, so their effect shows at the next
 * update.
 */
#include "framework/camera/FirstPersonCamera.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "framework/characters/Player.h"
#include "framework/core/EventManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Ovix
{

namespace
{

/// The tilt's speed without a player to take the turn speed from.
constexpr float defaultTiltSpeed = 7;
/// Radians of bob for each unit walked, before the speed factor.
constexpr float bobRate = 5;
/// Degrees of field of view for each step of the wheel.
constexpr float zoomStep = 3;
constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

} // namespace

void FirstPersonCamera::Awake()
{
    FindParts();
}

void FirstPersonCamera::FindParts()
{
    // Once a player is found, the resting height is not measured again. Taken in the middle of a
    // bob, it would include the bob's own offset.
    if (player)
        return;
    height = Transform()->LocalPosition().y;
    player = GetComponentInParent<Player>();
    headBobAnimator = GetComponent<Engine::Animator>();
}

void FirstPersonCamera::OnEnable()
{
    _Camera::OnEnable();
    Listen(EventManager::OnInitialiseScene, &FirstPersonCamera::FindParts);
}

void FirstPersonCamera::_UpdateFPCamera()
{
    if (actualTilt != targetTilt)
        actualTilt = tiltLerp.Update(actualTilt, targetTilt, player ? player->turnSpeed : defaultTiltSpeed);
    // Only the shown tilt is clamped; targetTilt may lie outside the range, and the tilt then
    // rests at the limit.
    actualTilt = std::clamp(actualTilt, minY, maxY);
    // Local yaw and roll are set to zero on each update, so any turn to the side has to come from
    // a parent.
    Transform()->SetLocalRotation(Math::Euler(actualTilt, 0, 0));

    if (headBob)
    {
        if (headBobMethod == FirstPersonHeadBobMethod::BuiltIn)
            UpdateBuiltInBob();
        else if (headBobMethod == FirstPersonHeadBobMethod::CustomAnimation)
            UpdateAnimatedBob();
    }
    UpdateZoom();
}

void FirstPersonCamera::UpdateBuiltInBob()
{
    const float moveSpeed = player ? std::abs(player->GetMoveSpeed()) : 0;
    // The bob's size depends on being grounded, but its phase below uses moveSpeed even in the
    // air. Off the ground the camera therefore sits at its resting height.
    const float speed = player && player->IsGrounded() ? moveSpeed : 0;
    // The bob shown is the phase before this frame's advance.
    deltaHeight = std::sin(bobTimer) * std::clamp(speed, 0.0f, 1.0f) * bobbingAmount;
    // At a factor of 1 and a speed of 2, a frame of 0.02 seconds adds 0.2 radians.
    bobTimer += builtInSpeedFactor * moveSpeed * Time::DeltaTime() * bobRate;
    // Taking off a full turn leaves the sine unchanged and keeps the timer from growing without
    // end.
    if (bobTimer > fullTurn)
        bobTimer -= fullTurn;
    Vector3 position = Transform()->LocalPosition();
    position.y = height + deltaHeight;
    Transform()->SetLocalPosition(position);
}

void FirstPersonCamera::UpdateAnimatedBob()
{
    if (!headBobAnimator)
        return;
    const bool grounded = player && player->IsGrounded();
    // A true grounded implies a player, so body is only used below when it was taken from one.
    const Ref<Engine::Transform> body = grounded ? player->GetTransform() : Ref<Engine::Transform>{};
    const float moveSpeed = grounded ? player->GetMoveSpeed() : 0;
    const Vector3 direction = grounded ? player->GetMoveDirection() : Vector3{};
    // The dot product splits the movement into forward and sideways parts. With a unit direction,
    // walking straight ahead at 3 gives 3 here and 0 below, and walking backwards gives -3. Off
    // the ground both are set to 0, and a parameter with no name is skipped.
    if (!headBobSpeedParameter.empty())
        headBobAnimator->SetFloat(headBobSpeedParameter,
                                  grounded ? glm::dot(body->Forward(), direction) * moveSpeed : 0);
    if (!headBobSpeedSideParameter.empty())
        headBobAnimator->SetFloat(headBobSpeedSideParameter,
                                  grounded ? glm::dot(body->Right(), direction) * moveSpeed : 0);
}

void FirstPersonCamera::UpdateZoom()
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    if (!stateHandler || stateHandler->GetGameState() != GameState::Normal || !allowMouseWheelZooming)
        return;
    const Ref<Engine::Camera> camera = Camera();
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    if (!camera || !input)
        return;
    const float wheel = input->InputGetAxis("Mouse ScrollWheel");
    // Scrolling up narrows the view, for example from 60 to 57 degrees, and stops at minimumZoom.
    if (wheel > 0)
        camera->fieldOfView = std::max(camera->fieldOfView - zoomStep, minimumZoom);
    else if (wheel < 0)
        camera->fieldOfView = std::min(camera->fieldOfView + zoomStep, maximumZoom);
}

// Without isInstant only the target changes, and the update eases the tilt towards it.
void FirstPersonCamera::SetPitch(float pitch, bool isInstant)
{
    targetTilt = pitch;
    if (isInstant)
        actualTilt = pitch;
}

void FirstPersonCamera::IncreasePitch(float amount)
{
    // Starts from the shown tilt, which the update has clamped, so pushing on against a limit
    // builds up no excess to undo. Setting the target to match cancels any easing still under way.
    actualTilt += sensitivity.y * amount;
    targetTilt = actualTilt;
}

void FirstPersonCamera::Describe(TypeBuilder<FirstPersonCamera>& type)
{
    type.Base<_Camera>()
        .Field("sensitivity", &FirstPersonCamera::sensitivity)
        .Field("minY", &FirstPersonCamera::minY)
        .Field("maxY", &FirstPersonCamera::maxY)
        .Field("allowMouseWheelZooming", &FirstPersonCamera::allowMouseWheelZooming)
        .Field("minimumZoom", &FirstPersonCamera::minimumZoom)
        .Field("maximumZoom", &FirstPersonCamera::maximumZoom)
        .Field("headBob", &FirstPersonCamera::headBob)
        .Field("headBobMethod", &FirstPersonCamera::headBobMethod)
        .Field("builtInSpeedFactor", &FirstPersonCamera::builtInSpeedFactor)
        .Field("bobbingAmount", &FirstPersonCamera::bobbingAmount)
        .Field("headBobAnimator", &FirstPersonCamera::headBobAnimator)
        .Field("headBobSpeedParameter", &FirstPersonCamera::headBobSpeedParameter)
        .Field("headBobSpeedSideParameter", &FirstPersonCamera::headBobSpeedSideParameter)
        .Field("actualTilt", &FirstPersonCamera::actualTilt)
        .Field("bobTimer", &FirstPersonCamera::bobTimer)
        .Field("height", &FirstPersonCamera::height)
        .Field("deltaHeight", &FirstPersonCamera::deltaHeight)
        .Field("player", &FirstPersonCamera::player)
        .Field("targetTilt", &FirstPersonCamera::targetTilt);
}
ENGINE_REGISTER(FirstPersonCamera);

} // namespace Ovix
