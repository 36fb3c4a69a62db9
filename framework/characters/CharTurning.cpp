// How the character turns: its facing, the rotation it turns toward, and how fast it gets there.

#include "framework/characters/Char.h"

#include "framework/characters/AnimEngine.h"
#include "framework/core/EventManager.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

#include <cmath>

namespace Ovix
{

namespace
{

/// The target angle, moved by a whole turn when that brings it within half a turn of the current one (radians).
float TargetAngleNear(float target, float current)
{
    // With the current angle at 3.0 and the target at -3.0 the difference is -6.0, so the target
    // comes back as about 3.28 and the turn is 0.28 rather than 6 the other way. Both inputs are
    // atan2 results, so one whole turn is enough to correct them.
    const float difference = target - current;
    if (difference > Math::pi)
        return target - 2 * Math::pi;
    if (difference < -Math::pi)
        return target + 2 * Math::pi;
    return target;
}

} // namespace

// False in one case alone: a sprite-based character that neither turns in 3D space nor is under
// manual motion control. The animation engine's own flag decides once there is one; before that
// the chosen engine type stands in for it. The getters and SetRotationDirect all ask here, so they
// agree on where the facing is kept.
bool Char::CanPhysicallyRotate() const
{
    const bool spriteBased = animEngine ? animEngine->isSpriteBased
                                        : animationEngine == AnimationEngine::SpritesStandard ||
                                              animationEngine == AnimationEngine::SpritesComplex ||
                                              animationEngine == AnimationEngine::SpriteSheetKit;
    return !(spriteBased && !turn2DCharactersIn3DSpace && motionControl != MotionControl::Manual);
}

Quaternion Char::TransformRotation() const
{
    return CanPhysicallyRotate() ? GetTransform()->Rotation() : actualRotation;
}

Vector3 Char::TransformForward() const
{
    return CanPhysicallyRotate() ? GetTransform()->Rotation() * Math::forward : actualForward;
}

Vector3 Char::TransformRight() const
{
    return CanPhysicallyRotate() ? GetTransform()->Rotation() * Math::right : actualRight;
}

// When the transform must stay still, the facing lives in three fields that are written together;
// setting one alone would make TransformForward and TransformRight disagree with
// TransformRotation.
void Char::SetRotationDirect(Quaternion rotation)
{
    if (CanPhysicallyRotate())
    {
        GetTransform()->SetRotation(rotation);
        return;
    }
    actualRotation = rotation;
    actualForward = rotation * Math::forward;
    actualRight = rotation * Math::right;
}

// Stores the direction flattened onto the ground plane, so height never tilts the character.
// Unless it is instant, the turn itself is left to Turn and ApplyTurn.
void Char::SetLookDirection(Vector3 direction, bool isInstant)
{
    const Vector3 previous = Math::Normalized(lookDirection);
    lookDirection = Vector3(direction.x, 0, direction.z);
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
    // Undoes the vertical squash of a 2D scene: with a factor of 0.5, (1, 0, 1) becomes (1, 0, 2).
    // A direction that already equals the facing is left alone, because SetRotation and
    // StopTurning pass the facing back in and would otherwise stretch it again.
    if (settings && sceneSettings && settings->rotationsAffectedByVerticalReduction && SceneSettings::IsEngine2D() &&
        settings->movementMethod == MovementMethod::PointAndClick &&
        !Math::Approximately(Math::Normalized(lookDirection), TransformForward()) &&
        sceneSettings->GetVerticalReductionFactor() > 0)
        lookDirection.z /= sceneSettings->GetVerticalReductionFactor();
    // Snapping comes before the event, so listeners find the turn already made.
    if (isInstant)
        Turn(true);
    // Normalized vectors are compared, so a change of length alone raises no event.
    if (!Math::Approximately(previous, Math::Normalized(lookDirection)))
        if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
            events->Call_OnSetLookDirection(Ref<Char>(this), lookDirection, isInstant);
}

void Char::SetMoveDirection(Vector3 direction, bool useSmoothing)
{
    // A zero direction has no heading to derive, so the previous move direction stays.
    if (Math::SqrMagnitude(direction) <= 0)
        return;
    const Vector3 target = Math::Normalized(Math::LookRotation(direction) * Math::forward);
    // Covers a share of the remaining way each frame: at 60 frames a second, 12/60 or a fifth. The
    // clamp stops a frame longer than 1/12 second from overshooting.
    if (useSmoothing)
        moveDirection = Math::Lerp(moveDirection, target, Math::Clamp01(Time::DeltaTime() * 12));
    else
        moveDirection = target;
}

void Char::SetMoveDirectionAsForward()
{
    isReversing = false;
    moveDirection = TransformForward();
    // Facing lies in the XZ plane but 2D movement in XY, so the forward's z becomes the y of the
    // movement.
    if (SceneSettings::IsEngine2D())
        moveDirection = Vector3(moveDirection.x, moveDirection.z, 0);
    moveDirection = Math::Magnitude(moveDirection) <= 0.00001f ? Math::zero : Math::Normalized(moveDirection);
}

void Char::SetMoveDirectionAsBackward()
{
    isReversing = true;
    moveDirection = -TransformForward();
    if (SceneSettings::IsEngine2D())
        moveDirection = Vector3(moveDirection.x, moveDirection.z, 0);
    moveDirection = Math::Magnitude(moveDirection) <= 0.00001f ? Math::zero : Math::Normalized(moveDirection);
}

// The look direction must follow the new rotation, or the next Turn would swing the character back
// to the old one.
void Char::SetRotation(Quaternion rotation)
{
    SetRotationDirect(rotation);
    SetLookDirection(TransformForward(), true);
}

// The angle is in degrees about the up axis.
void Char::SetRotation(float angle)
{
    SetRotation(Math::AngleAxis(angle, Math::up));
}

// Makes the present facing the goal as well, then clears both angle smoothers so that the next
// turn starts without leftovers from this one.
void Char::StopTurning()
{
    SetLookDirection(TransformForward(), true);
    newRotation = TransformRotation();
    StopTankTurning();
    lookAngleLerp.Reset();
    linearLookAngleLerp.Reset();
}

Quaternion Char::GetTargetRotation() const
{
    if (Math::SqrMagnitude(lookDirection) <= 0)
        return TransformRotation();
    return Math::LookRotation(lookDirection, Math::up);
}

// An angle exactly at the threshold still counts as turning; with no look direction there is
// nothing to turn to.
bool Char::IsTurning() const
{
    if (Math::SqrMagnitude(lookDirection) <= 0)
        return false;
    return Math::Angle(GetTargetRotation() * Math::forward, TransformForward()) >= turningAngleThreshold;
}

// Not a plain query: once the turn is finished, or the turn speed is zero and it could never
// finish, this clears the flag that holds the walk back.
bool Char::IsTurningBeforeWalking()
{
    if (IsTurning() && isTurningBeforeWalking && !Math::Approximately(turnSpeed, 0))
        return true;
    isTurningBeforeWalking = false;
    return false;
}

// Signed radians within half a turn either way. Angles are measured from +z and grow toward +x,
// hence atan2(x, z).
float Char::GetAngleDifference() const
{
    const Vector3 forward = TransformForward();
    const float current = std::atan2(forward.x, forward.z);
    return TargetAngleNear(std::atan2(lookDirection.x, lookDirection.z), current) - current;
}

float Char::ScriptTurningFactor() const
{
    // The engine's animators carry no root motion, so the script does all of the turning.
    return 1;
}

// Works out the next step of the turn into newRotation, which ApplyTurn later writes. Only the
// snapping branch sets the rotation itself, and under manual motion control not even that one
// does.
void Char::Turn(bool isInstant)
{
    if (Math::SqrMagnitude(lookDirection) <= 0)
        return;
    // A negative turn speed means snapping, as does retro pathfinding along a path unless the
    // character has to turn before it walks.
    if (turnSpeed < 0 || isInstant || (retroPathfinding && IsMovingAlongPath() && !isTurningBeforeWalking))
    {
        turnFloat = 0;
        const Quaternion target = GetTargetRotation();
        if (motionControl != MotionControl::Manual)
            SetRotationDirect(target);
        newRotation = target;
        if (spriteChild && VaraZirizev::GetSettingsManager())
            PrepareSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsEngine2D());
        GetGameObject()->SendMessage("OnSnapRotate");
        return;
    }

    const Vector3 forward = TransformForward();
    const float currentAngle = std::atan2(forward.x, forward.z);
    float targetAngle = TargetAngleNear(std::atan2(lookDirection.x, lookDirection.z), currentAngle);
    float difference = targetAngle - currentAngle;
    // Sends a wide turn between left and right the long way, through the angle pi instead of 0.
    // From 0.9 to -1.0 the difference is -1.9, so the target becomes about 5.28 and the angle
    // rises through pi.
    if (retroPathfinding && isTurningBeforeWalking && SceneSettings::IsEngine2D() &&
        std::abs(difference) > Math::pi / 2 && (targetAngle < 0) != (currentAngle < 0))
    {
        targetAngle += currentAngle < 0 ? -2 * Math::pi : 2 * Math::pi;
        difference = targetAngle - currentAngle;
    }

    // Already facing the target: only the animation's turn value still eases back to zero.
    if (Math::Approximately(difference, 0))
    {
        turnFloat = turnFloatLerp.Update(turnFloat, 0, turnSpeed);
        newRotation = TransformRotation();
        return;
    }
    // Half the difference, clamped, scales the turn value: two radians or more give the full
    // turnSpeed, one radian gives half of it, and the sign tells the side.
    turnFloat = turnFloatLerp.Update(turnFloat, Math::Clamp(difference * 0.5f, -1.0f, 1.0f) * turnSpeed, turnSpeed);
    AnimEngine* engine = GetAnimEngine();
    const float rate = turnSpeed * ScriptTurningFactor();
    const float angle = engine && engine->turningStyle == TurningStyle::Linear
                            ? linearLookAngleLerp.Update(currentAngle, targetAngle, rate)
                            : lookAngleLerp.Update(currentAngle, targetAngle, rate);
    // The angles above are in radians and AngleAxis takes degrees, so pi/2 becomes 90.
    newRotation = Math::AngleAxis(angle * 57.29578f, Math::up);
}

void Char::ApplyTurn(bool fromFixedStep)
{
    if (motionControl == MotionControl::Manual || Math::SqrMagnitude(lookDirection) <= 0)
        return;
    // Without a rigid body driving the character, the turn is written in the frame, not the physics step.
    if (fromFixedStep || ScriptTurningFactor() <= 0)
        return;
    SetRotationDirect(newRotation);
}

} // namespace Ovix
