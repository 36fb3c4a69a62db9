/*
 * Orbits a target at a given spin, pitch and distance. Each frame `UpdateTargets` settles the
 * angles, from a timed move, from the player's input or by following the target's heading, and
 * derives `targetRotation` and `targetPosition` from them. `DetectCollisions` then works out how
 * far to pull the camera in, and `_Update` applies both to the transform. The wanted position and
 * the collision offset are kept apart, so the orbit itself is not changed by obstacles.
 */
#include "framework/camera/GameCameraThirdPerson.h"

#include "engine/physics/Physics.h"
#include "framework/camera/CameraMomentum.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Player.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"

#include <algorithm>
#include <cmath>

namespace Ovix
{

namespace
{

/// Within this many degrees of a limit, a limited angle slows in proportion.
constexpr float easeDegrees = 5;
/// A drag of this many pixels in a frame asks for full speed.
constexpr float fullSpeedDrag = 1000;
/// Axis input is read per frame at this many frames a second.
constexpr float axisFrameRate = 50;
constexpr std::string_view wheelAxis = "Mouse ScrollWheel";

// Maps an angle from 0 to 360 onto -180 to 180: 350 becomes -10, while 180 stays as it is.
float Signed(float degrees)
{
    return degrees > 180 ? degrees - 360 : degrees;
}

} // namespace

// Goes back to the angles recorded in `Awake`, for each axis that is unlocked and set to reset. A
// timed rotation is ended even when neither angle resets.
void GameCameraThirdPerson::ResetRotation()
{
    if (pitchLock != RotationLock::Locked && resetPitchWhenSwitch)
        pitch = initialPitch;
    if (spinLock != RotationLock::Locked && resetSpinWhenSwitch)
        spin = initialSpin;
    autoControlPitch = false;
    autoControlSpin = false;
}

void GameCameraThirdPerson::ForceRotation(bool controlPitch, float newPitch, bool controlSpin, float newSpin,
                                          float time, MoveMethod moveMethod, const AnimationCurve* curve)
{
    autoControlPitch = false;
    if (!controlPitch && !controlSpin)
        return;
    // With a positive time only the goal is stored, and `UpdateTargets` moves the angles over the
    // coming frames. Otherwise the angles are set at once.
    if (time > 0)
    {
        autoControlPitch = controlPitch;
        autoControlSpin = controlSpin;
        autoPitchAngle = newPitch;
        autoSpinAngle = newSpin;
        autoMoveMethod = moveMethod;
        // The curve is copied, so the caller's need not outlive this call; a null one becomes a
        // default curve.
        autoMoveCurve = curve ? *curve : AnimationCurve{};
        autoControlTime = time;
        autoControlStartTime = Time::Elapsed();
        return;
    }
    if (controlPitch)
        pitch = newPitch;
    if (controlSpin)
        spin = newSpin;
}

// A missing main camera or state handler does not block input. Another attached camera does, and
// so does a game state not listed in the switch.
bool GameCameraThirdPerson::CanAcceptInput()
{
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
        mainCamera && mainCamera->attachedCamera() != Ref<_Camera>(this))
        return false;
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    if (!stateHandler)
        return true;
    switch (stateHandler->GetGameState())
    {
    case GameState::Normal: return true;
    case GameState::Cutscene: return canRotateDuringCutscenes;
    case GameState::DialogOptions: return canRotateDuringConversations;
    default: return false;
    }
}

bool GameCameraThirdPerson::TargetIsPlayer()
{
    const Ref<Player> player = VaraZirizev::GetPlayer();
    return player && Target() == player->GetTransform();
}

bool GameCameraThirdPerson::SpinFollowsTarget()
{
    if (alwaysBehind && spinLock == RotationLock::Limited)
        return true;
    return !TargetIsPlayer() && spinLock != RotationLock::Locked;
}

// Eases a per-frame change of distance towards a goal capped by the room left: at distance 8 with
// a maximum of 10 and a `spinSpeed` of 5, the goal is 2. Zoom shares the spin's speed and
// acceleration, using a fifth of the acceleration while the wheel turns and all of it when the
// change fades out.
void GameCameraThirdPerson::Zoom(float deltaTime)
{
    // Equal or reversed distances turn zooming off, which also keeps the bounds of the clamp below
    // in order.
    if (!allowMouseWheelZooming || minDistance >= maxDistance)
        return;
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    const float wheel = input ? input->InputGetAxis(wheelAxis) : 0;
    if (wheel < 0)
        deltaDistance =
            Math::Lerp(deltaDistance, std::min(spinSpeed, maxDistance - distance), spinAccleration / 5 * deltaTime);
    else if (wheel > 0)
        deltaDistance =
            Math::Lerp(deltaDistance, -std::min(spinSpeed, distance - minDistance), spinAccleration / 5 * deltaTime);
    else
        deltaDistance = Math::Lerp(deltaDistance, 0, spinAccleration * deltaTime);
    distance = std::clamp(distance + deltaDistance, minDistance, maxDistance);
}

// Gives spin in x and pitch in y. With `toggleCursor` set, a free cursor means no input. A
// drag-controlled camera reads free aim while the cursor is locked and camera drags otherwise.
Vector2 GameCameraThirdPerson::ReadInput(float deltaTime)
{
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    if (!input)
        return {};
    const bool locked = input->IsCursorLocked();
    if (!locked && toggleCursor)
        return {};
    if (isDragControlled)
    {
        if (locked)
            return input->GetFreeAim();
        return input->GetDragState() == DragState::_Camera ? input->GetDragVector() : Vector2{};
    }
    // An axis left without a name counts as 0 and is not looked up.
    const auto axis = [&](const std::string& name) { return name.empty() ? 0.0f : input->InputGetAxis(name); };
    // At 50 frames a second the factor is 1, at 100 it is 0.5, so a held axis gives the same total
    // over a second. Drag and free aim above are returned unscaled.
    return Vector2{axis(spinAxis), axis(pitchAxis)} * (deltaTime * axisFrameRate);
}

float GameCameraThirdPerson::TopSpeed(float speed, float input) const
{
    if (!inputAffectsSpeed)
        return speed;
    const float size = std::abs(input);
    return speed * (isDragControlled ? size / fullSpeedDrag : size);
}

void GameCameraThirdPerson::FollowBehind(float deltaTime)
{
    if (const Ref<Engine::Transform> current = Target())
        spin = Math::LerpAngle(spin, current->EulerAngles().y + spinOffset, spinAccleration * deltaTime);
}

void GameCameraThirdPerson::Spin(float input, float deltaTime)
{
    // Locked spin ignores the player, yet still trails the target's heading when the camera is to
    // stay behind it.
    if (spinLock == RotationLock::Locked)
    {
        if (alwaysBehind)
            FollowBehind(deltaTime);
        return;
    }
    deltaSpin = CameraMomentum::Accelerate(deltaSpin, input, TopSpeed(spinSpeed, input), spinAccleration,
                                           spinDeceleration, deltaTime);
    const bool limited = spinLock == RotationLock::Limited;
    // The range is symmetric about 0. Easing slows the turn near an end, and the clamp below
    // catches any step that would still cross it.
    if (limited)
        deltaSpin = CameraMomentum::EaseNearLimits(deltaSpin, spin, invertSpin, -maxSpin, maxSpin, easeDegrees);
    spin += invertSpin ? deltaSpin : -deltaSpin;
    // The absolute value keeps the lower bound below the upper one even if `maxSpin` is negative.
    if (limited)
        spin = std::clamp(spin, -std::abs(maxSpin), std::abs(maxSpin));
}

void GameCameraThirdPerson::Pitch(float input, float deltaTime)
{
    if (pitchLock == RotationLock::Locked)
        return;
    deltaPitch = CameraMomentum::Accelerate(deltaPitch, input, TopSpeed(pitchSpeed, input), pitchAccleration,
                                            pitchDeceleration, deltaTime);
    const bool limited = pitchLock == RotationLock::Limited;
    if (limited)
        deltaPitch = CameraMomentum::EaseNearLimits(deltaPitch, pitch, invertPitch, minPitch, maxPitch, easeDegrees);
    pitch += invertPitch ? deltaPitch : -deltaPitch;
    // `minPitch` and `maxPitch` may be given in either order, so they are sorted for `std::clamp`.
    if (limited)
        pitch = std::clamp(pitch, std::min(minPitch, maxPitch), std::max(minPitch, maxPitch));
}

// The order matters: the angles are settled first, then the rotation, then the centre, which is
// shifted along the rotated right axis, and last the position behind that centre. Without a target
// everything keeps its previous value.
void GameCameraThirdPerson::UpdateTargets(bool onStart)
{
    const Ref<Engine::Transform> current = Target();
    if (!current)
        return;
    const float deltaTime = Time::DeltaTime();

    // A timed move shuts out input and zoom while it lasts, even for an angle that it does not
    // control.
    if (autoControlPitch || autoControlSpin)
    {
        // The frame that finds the time over only clears the flags; input is read again from the
        // next one.
        if (Time::Elapsed() > autoControlStartTime + autoControlTime)
        {
            autoControlPitch = false;
            autoControlSpin = false;
        }
        else
        {
            const float t = AdvGame::Interpolate(autoControlStartTime, autoControlTime, autoMoveMethod, &autoMoveCurve);
            // The blend starts from the current angle, not from the one at the start of the move,
            // so each frame closes a share of what is left: a gap of 40 degrees becomes 20 at t =
            // 0.5, and 8 if the next t is 0.6.
            if (autoControlPitch)
                pitch = AdvGame::Lerp(pitch, autoPitchAngle, t);
            if (autoControlSpin)
                spin = AdvGame::Lerp(spin, autoSpinAngle, t);
        }
    }
    else if (onStart || CanAcceptInput())
    {
        Zoom(deltaTime);
        inputMovement = ReadInput(deltaTime);
        Spin(inputMovement.x, deltaTime);
        Pitch(inputMovement.y, deltaTime);
    }
    else if (spinLock != RotationLock::Free && alwaysBehind)
        FollowBehind(deltaTime);

    // A locked pitch is fixed at `maxPitch`. As this comes after the timed move, `ForceRotation`
    // cannot change it.
    if (pitchLock == RotationLock::Locked)
        pitch = maxPitch;
    float s = spin;
    float p = pitch;
    const Vector3 targetAngles = current->EulerAngles();
    // Spin is measured from the target's heading here, so a target facing 90 with a spin of 20
    // gives 110, and the spin limits turn with the target.
    if (alwaysBehind && spinLock == RotationLock::Limited)
        s += targetAngles.y;
    else if (!TargetIsPlayer())
    {
        // Around a target other than the player, unlocked angles are relative to the target's own;
        // around the player they are world angles.
        if (spinLock != RotationLock::Locked)
            s += targetAngles.y;
        if (pitchLock != RotationLock::Locked)
            p += targetAngles.x;
    }

    targetRotation = Math::Euler(p, s, roll);
    // The vertical offset follows world up, whereas the horizontal one follows the camera's right
    // and so swings round with the orbit.
    centrePosition =
        current->Position() + Math::up * verticalOffset + (targetRotation * Math::right) * horizontalOffset;
    targetPosition = centrePosition - (targetRotation * Math::forward) * distance;
    UpdateFocalPoint();
}

// Sweeps a sphere from the pivot out to the wanted position. With a length of 5, a hit at 3 and a
// `minDistance` of 1, the offset is min(2, 4) = 2 and the camera ends up 3 from the pivot; a hit
// at 0.5 gives min(4.5, 4) = 4, leaving it 1 away.
void GameCameraThirdPerson::DetectCollisions()
{
    const Ref<Engine::Transform> current = Target();
    if (!detectCollisions || !current)
        return;
    const Vector3 pivot = current->Position() + Vector3{0, verticalOffset, 0};
    const Vector3 v = pivot - targetPosition;
    const float length = Math::Magnitude(v);
    Engine::RaycastHit hit;
    // The length is tested first because the offset divides by it.
    if (length > 0 && Engine::Physics::SphereCast(pivot, collisionRadius, -v, hit, length, collisionLayerMask))
        // Towards the pivot, but never nearer than the closest zoom.
        actualCollisionOffset = (v / length) * std::min(length - hit.distance, length - minDistance);
    else
        actualCollisionOffset = {};
}

void GameCameraThirdPerson::UpdateFocalPoint()
{
    const Ref<Engine::Transform> current = Target();
    if (!focalPointIsTarget || !current)
        return;
    // Only the distance along the view direction counts, and a target behind the camera gives 0.
    focalDistance = std::max(0.0f, Math::Dot(current->Position() - Transform()->Position(), Transform()->Forward()));
}

void GameCameraThirdPerson::Snap()
{
    Transform()->SetRotation(targetRotation);
    Transform()->SetPosition(targetPosition);
    // Repeated after the move, since the call in `UpdateTargets` measured from where the transform
    // stood before.
    UpdateFocalPoint();
}

void GameCameraThirdPerson::Awake()
{
    _Camera::Awake();
    targetRotation = Transform()->Rotation();
    const Vector3 angles = Transform()->EulerAngles();
    // A designer pitch that looks up reads above 180; a limited pitch would clamp it to looking down.
    initialPitch = Signed(angles.x);
    initialSpin = angles.y;
    autoControlPitch = false;
    autoControlSpin = false;
}

void GameCameraThirdPerson::Start()
{
    _Camera::Start();
    // The target has to be set before `UpdateTargets`, which returns at once without one.
    ResetTarget();
    const Vector3 angles = Transform()->EulerAngles();
    roll = angles.z;
    spin = angles.y;
    UpdateTargets(true);
    Snap();
}

void GameCameraThirdPerson::_Update()
{
    UpdateTargets(false);
    // Needs this frame's `targetPosition`, so it follows `UpdateTargets`.
    DetectCollisions();
    Transform()->SetRotation(targetRotation);
    // The offset is added only here, so the camera returns to its full distance once a sweep finds
    // the way clear.
    Transform()->SetPosition(targetPosition + actualCollisionOffset);
}

void GameCameraThirdPerson::Describe(TypeBuilder<GameCameraThirdPerson>& type)
{
    // Running state, such as the current angles and the timed move, is registered along with the
    // settings.
    type.Base<_Camera>()
        .Field("spinLock", &GameCameraThirdPerson::spinLock)
        .Field("pitchLock", &GameCameraThirdPerson::pitchLock)
        .Field("canRotateDuringConversations", &GameCameraThirdPerson::canRotateDuringConversations)
        .Field("canRotateDuringCutscenes", &GameCameraThirdPerson::canRotateDuringCutscenes)
        .Field("horizontalOffset", &GameCameraThirdPerson::horizontalOffset)
        .Field("verticalOffset", &GameCameraThirdPerson::verticalOffset)
        .Field("distance", &GameCameraThirdPerson::distance)
        .Field("allowMouseWheelZooming", &GameCameraThirdPerson::allowMouseWheelZooming)
        .Field("detectCollisions", &GameCameraThirdPerson::detectCollisions)
        .Field("collisionRadius", &GameCameraThirdPerson::collisionRadius)
        .Field("collisionLayerMask", &GameCameraThirdPerson::collisionLayerMask)
        .Field("minDistance", &GameCameraThirdPerson::minDistance)
        .Field("maxDistance", &GameCameraThirdPerson::maxDistance)
        .Field("focalPointIsTarget", &GameCameraThirdPerson::focalPointIsTarget)
        .Field("toggleCursor", &GameCameraThirdPerson::toggleCursor)
        .Field("spinSpeed", &GameCameraThirdPerson::spinSpeed)
        .Field("spinAccleration", &GameCameraThirdPerson::spinAccleration)
        .Field("spinDeceleration", &GameCameraThirdPerson::spinDeceleration)
        .Field("spinAxis", &GameCameraThirdPerson::spinAxis)
        .Field("invertSpin", &GameCameraThirdPerson::invertSpin)
        .Field("alwaysBehind", &GameCameraThirdPerson::alwaysBehind)
        .Field("resetSpinWhenSwitch", &GameCameraThirdPerson::resetSpinWhenSwitch)
        .Field("spinOffset", &GameCameraThirdPerson::spinOffset)
        .Field("maxSpin", &GameCameraThirdPerson::maxSpin)
        .Field("pitchSpeed", &GameCameraThirdPerson::pitchSpeed)
        .Field("pitchAccleration", &GameCameraThirdPerson::pitchAccleration)
        .Field("pitchDeceleration", &GameCameraThirdPerson::pitchDeceleration)
        .Field("maxPitch", &GameCameraThirdPerson::maxPitch)
        .Field("minPitch", &GameCameraThirdPerson::minPitch)
        .Field("pitchAxis", &GameCameraThirdPerson::pitchAxis)
        .Field("invertPitch", &GameCameraThirdPerson::invertPitch)
        .Field("resetPitchWhenSwitch", &GameCameraThirdPerson::resetPitchWhenSwitch)
        .Field("inputAffectsSpeed", &GameCameraThirdPerson::inputAffectsSpeed)
        .Field("actualCollisionOffset", &GameCameraThirdPerson::actualCollisionOffset)
        .Field("deltaDistance", &GameCameraThirdPerson::deltaDistance)
        .Field("deltaSpin", &GameCameraThirdPerson::deltaSpin)
        .Field("deltaPitch", &GameCameraThirdPerson::deltaPitch)
        .Field("roll", &GameCameraThirdPerson::roll)
        .Field("spin", &GameCameraThirdPerson::spin)
        .Field("pitch", &GameCameraThirdPerson::pitch)
        .Field("initialPitch", &GameCameraThirdPerson::initialPitch)
        .Field("initialSpin", &GameCameraThirdPerson::initialSpin)
        .Field("centrePosition", &GameCameraThirdPerson::centrePosition)
        .Field("targetPosition", &GameCameraThirdPerson::targetPosition)
        .Field("targetRotation", &GameCameraThirdPerson::targetRotation)
        .Field("autoControlPitch", &GameCameraThirdPerson::autoControlPitch)
        .Field("autoControlSpin", &GameCameraThirdPerson::autoControlSpin)
        .Field("autoControlTime", &GameCameraThirdPerson::autoControlTime)
        .Field("autoControlStartTime", &GameCameraThirdPerson::autoControlStartTime)
        .Field("autoPitchAngle", &GameCameraThirdPerson::autoPitchAngle)
        .Field("autoSpinAngle", &GameCameraThirdPerson::autoSpinAngle)
        .Field("autoMoveMethod", &GameCameraThirdPerson::autoMoveMethod)
        .Field("autoMoveCurve", &GameCameraThirdPerson::autoMoveCurve);
}
ENGINE_REGISTER(GameCameraThirdPerson);

} // namespace Ovix
