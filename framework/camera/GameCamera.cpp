/*
 * Works out each frame where the camera should stand, turn and zoom from how far its target has
 * moved from a recorded reference, then eases or jumps there. Two records carry this: the camera's
 * own starting values, taken once, and the target's reference point, taken again on a target
 * switch. SetDesired needs both, so Awake takes the first and Start the second, ahead of the first
 * instant move. After that _Update fills the desired values, applies position, field of view and
 * rotation in that order, and ends with the focal distance, which depends on the finished pose.
 */
#include "framework/camera/GameCamera.h"

#include "engine/render/Camera.h"
#include "framework/characters/Player.h"
#include "framework/characters/PlayerStart.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/VaraZirizev.h"

#include <algorithm>

namespace Ovix
{

namespace
{

/// The pitch never passes straight up or down, where the spin would be lost.
constexpr float pitchLimit = 85;

/// An angle read in 0..360 as -180..180, so that a camera looking 10 degrees up reads -10, not 350.
float Signed(float degrees)
{
    return degrees > 180 ? degrees - 360 : degrees;
}

} // namespace

// Reads just the lock flags, so an unlocked axis with a gradient of 0 still counts as free.
bool GameCamera::AllLocked() const
{
    return lockXLocAxis && lockYLocAxis && lockZLocAxis && lockXRotAxis && lockYRotAxis && lockFOV;
}

void GameCamera::SetOriginalPosition()
{
    // Taken once: a second reading after the camera has moved would make the displaced pose the
    // new starting point, and displacement would be added on top of displacement.
    if (haveSetOriginalPosition)
        return;
    originalPosition = Transform()->Position();
    const Vector3 angles = Transform()->EulerAngles();
    originalSpin = angles.y;
    // Kept signed so that gradients and limits work across the horizon: a reading of 350 is stored
    // as -10.
    originalPitch = Signed(angles.x);
    if (const Ref<Engine::Camera> camera = Camera())
        originalFOV = camera->fieldOfView;
    haveSetOriginalPosition = true;
}

void GameCamera::SetTargetOriginalPosition()
{
    // The zero vector means "not recorded yet", so callers that want a fresh reference have to
    // clear the field first, as SwitchTarget does.
    if (originalTargetPosition != Vector3{})
        return;
    if (!Target())
        ResetTarget();
    const Ref<Engine::Transform> current = Target();
    if (!current)
        return;
    const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
    // Measuring from the default start makes the view depend on where the player is, not on where
    // he came in: with the start at x 0 and an entry at x 6, the displacement is 6 from the first
    // frame.
    if (actFromDefaultPlayerStart && sceneSettings && sceneSettings->defaultPlayerStart)
        originalTargetPosition = sceneSettings->defaultPlayerStart->GetTransform()->Position();
    else
        originalTargetPosition = current->Position();
}

void GameCamera::SwitchTarget(Ref<Engine::Transform> newTarget)
{
    CursorInfluenceCamera::SwitchTarget(newTarget);
    // Cleared after the base class has taken the new target and before recording; with the old
    // reference left in place, the recording would return early and the jump between the two
    // targets would count as movement.
    originalTargetPosition = {};
    SetTargetOriginalPosition();
}

// Adds offset and scaled displacement to the starting value. With start 10, gradient 0.5, offset 1
// and a target gone from x 4 to x 8, TargetX gives 10 + 1 + 0.5 × 4 = 13. Without a target the
// displacement counts as zero.
float GameCamera::GetDesiredPosition(float start, float gradient, float offset, CameraLocConstrainType type)
{
    const Ref<Engine::Transform> current = Target();
    if (!current)
        return start + offset;
    const Vector3 position = current->Position();
    const Vector3& reference = originalTargetPosition;
    float displacement = 0;
    switch (type)
    {
    case CameraLocConstrainType::TargetX: displacement = position.x - reference.x; break;
    case CameraLocConstrainType::TargetZ: displacement = position.z - reference.z; break;
    case CameraLocConstrainType::TargetHeight: displacement = position.y - reference.y; break;
    case CameraLocConstrainType::TargetAcrossScreen:
        // Both points are converted with the camera's present pose, so a move or turn of the
        // camera changes this displacement even while the target stands still. The subtraction
        // runs reference minus position, the reverse of the world axes above.
        displacement = PositionRelativeToCamera(reference).z - PositionRelativeToCamera(position).z;
        break;
    case CameraLocConstrainType::TargetIntoScreen:
        displacement = PositionRelativeToCamera(reference).x - PositionRelativeToCamera(position).x;
        break;
    // Side-scrolling has no displacement of its own here; position axes with this type go through
    // TrackDeadZone instead.
    case CameraLocConstrainType::SideScrolling: break;
    }
    return start + offset + gradient * displacement;
}

float GameCamera::TrackDeadZone(float desired, float target, float camera, float freedom, float offset)
{
    // The offset goes on only when the tracked value moves: added to a value that stays, it would grow every frame
    // and the camera would run away from a target that stands still.
    if (target < camera - freedom)
        return target + freedom + offset;
    // The camera stops short by the half-width, leaving the target on the zone's edge: camera 0,
    // freedom 2 and target 5 give 3, and a target at -5 gives -3 in the branch above. A target
    // exactly on the edge counts as inside.
    if (target > camera + freedom)
        return target - freedom + offset;
    return desired;
}

// Fills the desired values without moving anything; _Update and MoveCameraInstant apply them.
// Without a target, unlocked values stay as they were.
void GameCamera::SetDesired()
{
    const Ref<Engine::Transform> current = Target();
    const Vector3 position = Transform()->Position();
    const Vector3 angles = Transform()->EulerAngles();
    const Vector3 targetPosition = current ? current->Position() : Vector3{};

    const auto axis = [&](bool locked, float now, float& desired, float original, float gradient, float offset,
                          CameraLocConstrainType type, float freedom, float targetValue, bool limit, Vector2 range) {
        if (locked)
        {
            // A locked axis wants its present value, because the position is later written as one
            // vector: with just x unlocked, y and z are written back unchanged.
            desired = now;
            return;
        }
        if (!current)
            return;
        // The dead zone compares with where the camera is now, while the other types start from
        // the recorded position. That is why the axis lambda takes both `now` and `original`.
        desired = type == CameraLocConstrainType::SideScrolling
                      ? TrackDeadZone(desired, targetValue, now, freedom, offset)
                      : GetDesiredPosition(original, gradient, offset, type);
        if (limit)
            desired = ConstrainAxis(desired, range);
    };

    axis(lockXLocAxis, position.x, desiredPosition.x, originalPosition.x, xGradient, xOffset, xLocConstrainType,
         xFreedom, targetPosition.x, limitX, constrainX);
    axis(lockYLocAxis, position.y, desiredPosition.y, originalPosition.y, yGradientLoc, yOffsetLoc, yLocConstrainType,
         yFreedom, targetPosition.y, limitYLoc, constrainYLoc);

    // A SideScrolling pitch falls through both branches and keeps its last desired value, as an
    // angle has no dead zone to follow.
    if (lockXRotAxis)
        desiredPitch = Signed(angles.x);
    else if (current && xRotConstrainType != CameraLocConstrainType::SideScrolling)
    {
        desiredPitch = GetDesiredPosition(originalPitch, xGradientRot, xOffsetRot, xRotConstrainType);
        if (limitXRot)
            desiredPitch = ConstrainAxis(desiredPitch, constrainXRot);
    }
    // Applied after the designer's own range, so a wider range cannot get past it: a desired pitch
    // of 100 ends at 85.
    desiredPitch = std::clamp(desiredPitch, -pitchLimit, pitchLimit);

    if (lockYRotAxis)
        desiredSpin = 0;
    else if (current)
    {
        // Its first four drives are those of a position axis; looking at the target adds nothing here.
        const auto drive = yRotConstrainType == CameraRotConstrainType::LookAtTarget
                               ? CameraLocConstrainType::SideScrolling
                               : static_cast<CameraLocConstrainType>(yRotConstrainType);
        desiredSpin = GetDesiredPosition(originalSpin, yGradient, yOffset, drive);
        // The dot product is 1 when the target faces the camera's right and -1 when it faces left,
        // so an influence of 5 turns the view by up to 5 degrees towards where the target is
        // heading.
        if (!Math::Approximately(directionInfluence, 0))
            desiredSpin += directionInfluence * Math::Dot(current->Forward(), Transform()->Right());
        if (limitY)
            desiredSpin = ConstrainAxis(desiredSpin, constrainY);
    }

    axis(lockZLocAxis, position.z, desiredPosition.z, originalPosition.z, zGradient, zOffset, zLocConstrainType,
         zFreedom, targetPosition.z, limitZ, constrainZ);

    if (lockFOV)
        desiredFOV = CurrentFOV();
    else if (current)
    {
        desiredFOV = GetDesiredPosition(originalFOV, FOVGradient, FOVOffset, CameraLocConstrainType::TargetIntoScreen);
        if (limitFOV)
            desiredFOV = ConstrainAxis(desiredFOV, constrainFOV);
    }
}

float GameCamera::CurrentFOV()
{
    const Ref<Engine::Camera> camera = Camera();
    // With no camera the wanted value is returned, so easing from it to itself changes nothing.
    if (!camera)
        return desiredFOV;
    return camera->orthographic ? camera->orthographicSize : camera->fieldOfView;
}

// Writes the same quantity CurrentFOV reads: the size of an orthographic view or the angle of a
// perspective one. The two have to agree, or damping would start from the wrong value.
void GameCamera::SetFOV(float value)
{
    const Ref<Engine::Camera> camera = Camera();
    if (!camera)
        return;
    if (camera->orthographic)
        camera->orthographicSize = value;
    else
        camera->fieldOfView = value;
}

// Needs a target, as it is dereferenced unchecked; both callers test for one first. Here
// `directionInfluence` is a distance along the target's facing, whereas SetDesired uses it as
// degrees.
Quaternion GameCamera::LookAtTarget(bool withInfluence)
{
    const Ref<Engine::Transform> current = Target();
    Vector3 direction =
        current->Position() + Vector3{targetXOffset, targetHeight, targetZOffset} - Transform()->Position();
    if (withInfluence && !Math::Approximately(directionInfluence, 0))
        direction += current->Forward() * directionInfluence;
    return Math::LookRotation(direction);
}

Vector3 GameCamera::LimitedSpin(Quaternion rotation) const
{
    const Vector3 angles = Math::EulerAngles(rotation);
    return {angles.x, ConstrainAxis(angles.y, constrainY), angles.z};
}

void GameCamera::UpdateFocalPoint()
{
    const Ref<Engine::Transform> current = Target();
    if (!focalPointIsTarget || !current)
        return;
    // Just the part of the distance along the view counts: a target 4 ahead and 3 to the side
    // gives 4. One behind the camera would give a negative value and is held at 0.
    focalDistance = std::max(0.0f, Math::Dot(current->Position() - Transform()->Position(), Transform()->Forward()));
}

void GameCamera::_Update()
{
    if (!Target())
    {
        // Having no target is reported when the camera must look at one and does not follow the
        // player; otherwise the camera simply holds its pose.
        if (!lockYRotAxis && yRotConstrainType == CameraRotConstrainType::LookAtTarget && !targetIsPlayer)
            OvixDebug::LogWarning(GetGameObject()->Name() + " has no target", this);
        return;
    }
    SetDesired();

    const bool damped = dampSpeed > 0;
    // Clamped so that a long frame lands on the goal instead of overshooting. At speed 0.9 and a
    // frame of 1/60 s, t is 0.015; at a frame of 2 s, 1.8 becomes 1.
    const float t = Math::Clamp01(Time::DeltaTime() * dampSpeed);
    const Ref<Engine::Transform> transform = Transform();

    // Position goes first, since LookAtTarget below measures its direction from where the camera
    // now stands.
    if (!lockXLocAxis || !lockYLocAxis || !lockZLocAxis)
        transform->SetPosition(damped ? Math::Lerp(transform->Position(), desiredPosition, t) : desiredPosition);
    if (!lockFOV)
        SetFOV(damped ? Math::Lerp(CurrentFOV(), desiredFOV, t) : desiredFOV);

    const Vector3 angles = transform->EulerAngles();
    float pitch = angles.x;
    // The present pitch is signed like the desired one. Easing halfway from a reading of 350 to 10
    // then passes through 0; with the raw reading it would pass through 180.
    if (!lockXRotAxis)
        pitch = damped ? Math::Lerp(Signed(angles.x), desiredPitch, t) : desiredPitch;

    if (lockYRotAxis)
    {
        transform->SetEulerAngles({pitch, angles.y, angles.z});
        return UpdateFocalPoint();
    }
    if (yRotConstrainType == CameraRotConstrainType::LookAtTarget)
    {
        // The look rotation replaces the pitch as well, so the value worked out above goes unused
        // on this path.
        const Quaternion look = LookAtTarget(true);
        const Quaternion rotation = damped ? Math::Slerp(transform->Rotation(), look, t) : look;
        if (limitY)
            transform->SetEulerAngles(LimitedSpin(rotation));
        else
            transform->SetRotation(rotation);
        return UpdateFocalPoint();
    }

    // Within half a turn of each other, a spin from 350 to 10 goes on through 360 rather than back through 180.
    float spin = angles.y;
    // For 350 to 10, the spin becomes -10 and eases up to 10. For 10 to 350, the goal becomes -10
    // instead. Either way the turn is 20 degrees, not 340.
    if (desiredSpin - spin > 180)
        desiredSpin -= 360;
    else if (spin - desiredSpin > 180)
        spin -= 360;
    spin = damped ? Math::Lerp(spin, desiredSpin, t) : desiredSpin;
    transform->SetEulerAngles({pitch, spin, angles.z});
    UpdateFocalPoint();
}

void GameCamera::MoveCameraInstant()
{
    if (targetIsPlayer)
        if (const Ref<Player> player = VaraZirizev::GetPlayer())
            CursorInfluenceCamera::SwitchTarget(player->GetTransform());
    // Does nothing if Awake has recorded already; it covers a jump asked for earlier.
    SetOriginalPosition();
    SetDesired();

    const Ref<Engine::Transform> transform = Transform();
    if (!lockXLocAxis || !lockYLocAxis || !lockZLocAxis)
        transform->SetPosition(desiredPosition);

    const Vector3 angles = transform->EulerAngles();
    const float pitch = lockXRotAxis ? angles.x : desiredPitch;
    const bool looks = !lockYRotAxis && yRotConstrainType == CameraRotConstrainType::LookAtTarget;
    if (!looks)
        transform->SetEulerAngles({pitch, lockYRotAxis ? angles.y : desiredSpin, angles.z});
    else if (Target())
    {
        // Looking at the target sets the whole rotation, its pitch with it; without a target it is left alone.
        const Quaternion look = LookAtTarget(false);
        if (limitY)
            transform->SetEulerAngles(LimitedSpin(look));
        else
            transform->SetRotation(look);
    }

    if (!lockFOV)
        if (const Ref<Engine::Camera> camera = Camera())
            camera->fieldOfView = desiredFOV;
    UpdateFocalPoint();
}

void GameCamera::Awake()
{
    CursorInfluenceCamera::Awake();
    SetOriginalPosition();
    // Starting from the designer's pose, a camera that finds no target still has a sensible goal.
    // The ranges below then apply to unlocked values alone, leaving locked ones as placed.
    desiredPitch = originalPitch;
    desiredPosition = originalPosition;
    desiredFOV = originalFOV;

    if (!lockXLocAxis && limitX)
        desiredPosition.x = ConstrainAxis(desiredPosition.x, constrainX);
    if (!lockYLocAxis && limitYLoc)
        desiredPosition.y = ConstrainAxis(desiredPosition.y, constrainYLoc);
    if (!lockZLocAxis && limitZ)
        desiredPosition.z = ConstrainAxis(desiredPosition.z, constrainZ);
    if (!lockXRotAxis && limitXRot)
        desiredPitch = ConstrainAxis(desiredPitch, constrainXRot);
    if (!lockYRotAxis && limitY)
        desiredSpin = ConstrainAxis(desiredSpin, constrainY);
    if (!lockFOV && limitFOV)
        desiredFOV = ConstrainAxis(desiredFOV, constrainFOV);
}

void GameCamera::Start()
{
    CursorInfluenceCamera::Start();
    ResetTarget();
    if (!Target())
        return;
    // Has to come before the jump, which measures displacement from this reference.
    SetTargetOriginalPosition();
    MoveCameraInstant();
}

// The recorded originals are listed together with haveSetOriginalPosition and belong together: a
// flag carried over without its values would make SetOriginalPosition return early and leave them
// at zero.
void GameCamera::Describe(TypeBuilder<GameCamera>& type)
{
    type.Base<CursorInfluenceCamera>()
        .Field("actFromDefaultPlayerStart", &GameCamera::actFromDefaultPlayerStart)
        .Field("lockXLocAxis", &GameCamera::lockXLocAxis)
        .Field("lockYLocAxis", &GameCamera::lockYLocAxis)
        .Field("lockZLocAxis", &GameCamera::lockZLocAxis)
        .Field("lockXRotAxis", &GameCamera::lockXRotAxis)
        .Field("lockYRotAxis", &GameCamera::lockYRotAxis)
        .Field("lockFOV", &GameCamera::lockFOV)
        .Field("xLocConstrainType", &GameCamera::xLocConstrainType)
        .Field("yLocConstrainType", &GameCamera::yLocConstrainType)
        .Field("zLocConstrainType", &GameCamera::zLocConstrainType)
        .Field("xRotConstrainType", &GameCamera::xRotConstrainType)
        .Field("yRotConstrainType", &GameCamera::yRotConstrainType)
        .Field("xGradient", &GameCamera::xGradient)
        .Field("yGradientLoc", &GameCamera::yGradientLoc)
        .Field("zGradient", &GameCamera::zGradient)
        .Field("xGradientRot", &GameCamera::xGradientRot)
        .Field("yGradient", &GameCamera::yGradient)
        .Field("FOVGradient", &GameCamera::FOVGradient)
        .Field("xOffset", &GameCamera::xOffset)
        .Field("yOffsetLoc", &GameCamera::yOffsetLoc)
        .Field("zOffset", &GameCamera::zOffset)
        .Field("xOffsetRot", &GameCamera::xOffsetRot)
        .Field("yOffset", &GameCamera::yOffset)
        .Field("FOVOffset", &GameCamera::FOVOffset)
        .Field("xFreedom", &GameCamera::xFreedom)
        .Field("yFreedom", &GameCamera::yFreedom)
        .Field("zFreedom", &GameCamera::zFreedom)
        .Field("limitX", &GameCamera::limitX)
        .Field("limitYLoc", &GameCamera::limitYLoc)
        .Field("limitZ", &GameCamera::limitZ)
        .Field("limitXRot", &GameCamera::limitXRot)
        .Field("limitY", &GameCamera::limitY)
        .Field("limitFOV", &GameCamera::limitFOV)
        .Field("targetHeight", &GameCamera::targetHeight)
        .Field("targetXOffset", &GameCamera::targetXOffset)
        .Field("targetZOffset", &GameCamera::targetZOffset)
        .Field("constrainX", &GameCamera::constrainX)
        .Field("constrainYLoc", &GameCamera::constrainYLoc)
        .Field("constrainZ", &GameCamera::constrainZ)
        .Field("constrainXRot", &GameCamera::constrainXRot)
        .Field("constrainY", &GameCamera::constrainY)
        .Field("constrainFOV", &GameCamera::constrainFOV)
        .Field("directionInfluence", &GameCamera::directionInfluence)
        .Field("dampSpeed", &GameCamera::dampSpeed)
        .Field("focalPointIsTarget", &GameCamera::focalPointIsTarget)
        .Field("desiredPosition", &GameCamera::desiredPosition)
        .Field("desiredSpin", &GameCamera::desiredSpin)
        .Field("desiredPitch", &GameCamera::desiredPitch)
        .Field("desiredFOV", &GameCamera::desiredFOV)
        .Field("originalTargetPosition", &GameCamera::originalTargetPosition)
        .Field("originalPosition", &GameCamera::originalPosition)
        .Field("originalSpin", &GameCamera::originalSpin)
        .Field("originalPitch", &GameCamera::originalPitch)
        .Field("originalFOV", &GameCamera::originalFOV)
        .Field("haveSetOriginalPosition", &GameCamera::haveSetOriginalPosition);
}
ENGINE_REGISTER(GameCamera);

} // namespace Ovix
