/*
 * Runs timed changes of position, rotation and scale on one object, as three channels that can run
 * side by side. Move records a start, an end, a start time and a duration for a channel; Update
 * then blends the channel each frame and writes the exact end once the time is up. A channel's
 * change time is also its running flag: above zero it runs, at zero it is idle, so stopping means
 * zeroing it. All three channels share inWorldSpace, which the latest Move call sets. SaveData
 * stores where running channels would end, and LoadData leaves the object with no channel running.
 */
#include "framework/moveables/Moveable.h"

#include "framework/characters/Char.h"
#include "framework/characters/Marker.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/save/remember/MoveableData.h"

#include "engine/physics/Rigidbody.h"

namespace Ovix
{

namespace
{

// Compares the angle between the two instead of their components. The test is exact, so even a
// tiny remaining turn still counts as a move to be run.
bool SameRotation(Quaternion a, Quaternion b)
{
    return Math::Angle(a, b) == 0;
}

// The pointer leads into the optional itself, so it holds only until that field is assigned again.
// Null means that no custom curve was kept.
const AnimationCurve* CurveOf(const std::optional<AnimationCurve>& curve)
{
    return curve ? &*curve : nullptr;
}

// Only a custom curve is kept, so that a later move by another method cannot pick up a stale one.
std::optional<AnimationCurve> KeptCurve(MoveMethod method, std::optional<AnimationCurve> curve)
{
    return method == MoveMethod::CustomCurve ? std::move(curve) : std::nullopt;
}

// The method shapes a move twice: Interpolate uses it to get t, and this uses it to pick the path.
// Slerp treats both vectors as directions from the origin, so a Curved position move bows around
// the origin of the space in use instead of running straight.
Vector3 Blend(Vector3 from, Vector3 to, float t, MoveMethod method)
{
    return method == MoveMethod::Curved ? Math::Slerp(from, to, t) : AdvGame::Lerp(from, to, t);
}

Quaternion Blend(Quaternion from, Quaternion to, float t, MoveMethod method)
{
    return method == MoveMethod::Curved ? Math::Slerp(from, to, t) : AdvGame::Lerp(from, to, t);
}

} // namespace

void Moveable::Awake()
{
    _rigidbody = GetComponent<Engine::Rigidbody>();
    _transform = GetTransform();
}

void Moveable::OnEnable()
{
    // StopMoving leaves the object part of the way along; it does not jump to the end as it would
    // with EndMovement.
    Listen(EventManager::OnManuallyTurnOvixOff, &Moveable::StopMoving);
}

// What OnEnable listens to ends as the component is disabled; the kinds of moveable add their own steps.
void Moveable::OnDisable() {}

// Leftover velocity would go on pushing a simulated body while the channels write its transform. A
// kinematic body is not driven by velocity, so it is left alone.
void Moveable::HaltRigidbody()
{
    if (!_rigidbody || _rigidbody->isKinematic)
        return;
    _rigidbody->SetVelocity({});
    _rigidbody->SetAngularVelocity({});
}

// Starts one channel towards a value, which is read as Euler angles for Rotate. A time of zero or
// less applies the value at once. For example, a Translate of 2 seconds called at time 10 runs
// until time 12, and with clearExisting a rotation already under way stops where it is.
void Moveable::Move(Vector3 _newVector, MoveMethod _moveMethod, bool _inWorldSpace, float _transitionTime,
                    TransformType _transformType, bool _doEulerRotation, std::optional<AnimationCurve> _timeCurve,
                    bool clearExisting)
{
    HaltRigidbody();
    // Set before the instant branch, since MoveInstantly reads it. The field is shared, so
    // channels meant to run together need the same space.
    inWorldSpace = _inWorldSpace;
    if (_transitionTime <= 0)
    {
        MoveInstantly(_newVector, clearExisting, _transformType);
        return;
    }

    const Ref<Transform> transform = GetTransform();
    const float now = Time::Elapsed();
    bool alreadyThere = false;
    switch (_transformType)
    {
    case TransformType::Scale:
        if (inWorldSpace)
            OvixDebug::LogWarning("Cannot change the world-space scale value of " + GetGameObject()->Name() +
                                      " over time.",
                                  GetGameObject());
        // After the warning the move still goes ahead, with both ends taken as local scale.
        startScale = transform->LocalScale();
        endScale = _newVector;
        scaleMethod = _moveMethod;
        scaleChangeTime = _transitionTime;
        scaleStartTime = now;
        scaleTimeCurve = KeptCurve(_moveMethod, std::move(_timeCurve));
        alreadyThere = Math::Approximately(startScale, endScale);
        break;
    case TransformType::Rotate:
        // Both forms of the start are kept, because doEulerRotation decides later which pair is
        // blended. Going from 0 to 360 degrees, the Euler form makes a full turn, while the
        // quaternion ends describe the same facing.
        startEulerRotation = inWorldSpace ? transform->EulerAngles() : transform->LocalEulerAngles();
        startRotation = inWorldSpace ? transform->Rotation() : transform->LocalRotation();
        endRotation = Math::Euler(_newVector);
        endEulerRotation = _newVector;
        rotateMethod = _moveMethod;
        doEulerRotation = _doEulerRotation;
        rotateChangeTime = _transitionTime;
        rotateStartTime = now;
        rotateTimeCurve = KeptCurve(_moveMethod, std::move(_timeCurve));
        alreadyThere = doEulerRotation ? Math::Approximately(startEulerRotation, endEulerRotation)
                                       : SameRotation(startRotation, endRotation);
        break;
    case TransformType::Translate:
        startPosition = inWorldSpace ? transform->Position() : transform->LocalPosition();
        endPosition = _newVector;
        positionMethod = _moveMethod;
        positionChangeTime = _transitionTime;
        positionStartTime = now;
        positionTimeCurve = KeptCurve(_moveMethod, std::move(_timeCurve));
        alreadyThere = Math::Approximately(startPosition, endPosition);
        break;
    // Marker moves go through the other overload, so nothing starts here and running channels
    // carry on.
    case TransformType::CopyMarker: return;
    }

    // The channel's change time is already set by now. MoveInstantly clears it again, and also
    // writes the exact value, since the comparison of vectors is only approximate.
    if (alreadyThere)
    {
        MoveInstantly(_newVector, clearExisting, _transformType);
        return;
    }
    // Without clearExisting the other channels keep running, which is how a move and a turn
    // started by two calls can overlap.
    if (!clearExisting)
        return;
    if (_transformType != TransformType::Translate)
        positionChangeTime = 0;
    if (_transformType != TransformType::Rotate)
        rotateChangeTime = 0;
    if (_transformType != TransformType::Scale)
        scaleChangeTime = 0;
}

// Relies on the caller having set inWorldSpace. With clearExisting all channels stop; otherwise
// only the one that is written here does.
void Moveable::MoveInstantly(Vector3 value, bool clearExisting, TransformType transformType)
{
    if (clearExisting)
        StopMoving();
    const Ref<Transform> transform = GetTransform();
    switch (transformType)
    {
    case TransformType::Scale:
        if (inWorldSpace)
        {
            const Ref<Transform> parent = transform->Parent();
            // An object without a parent has a local scale equal to its world scale, so the value
            // is written while the object is detached and the old parent is put back afterwards.
            transform->SetParent({}, true);
            transform->SetLocalScale(value);
            if (parent)
                transform->SetParent(parent, true);
        }
        else
            transform->SetLocalScale(value);
        scaleChangeTime = 0;
        break;
    case TransformType::Rotate:
        if (inWorldSpace)
            transform->SetEulerAngles(value);
        else
            transform->SetLocalEulerAngles(value);
        rotateChangeTime = 0;
        break;
    case TransformType::Translate:
        if (inWorldSpace)
            transform->SetPosition(value);
        else
            transform->SetLocalPosition(value);
        positionChangeTime = 0;
        break;
    case TransformType::CopyMarker: break;
    }
}

// Runs all three channels towards the marker's pose. The ends are copied here, so a marker that
// moves later is not followed. With no marker the body is still halted, but running channels are
// kept.
void Moveable::Move(Ref<Marker> _marker, MoveMethod _moveMethod, bool _inWorldSpace, float _transitionTime,
                    std::optional<AnimationCurve> _timeCurve)
{
    HaltRigidbody();
    inWorldSpace = _inWorldSpace;
    if (!_marker)
        return;
    if (_transitionTime <= 0)
    {
        MoveToMarkerInstantly(_marker);
        return;
    }

    const Ref<Transform> transform = GetTransform();
    const Ref<Transform> marker = _marker->GetTransform();
    // The marker's end is recorded only as a quaternion. With the flag left on from an earlier
    // move, UpdateRotation would blend old Euler angles instead.
    doEulerRotation = false;
    positionMethod = rotateMethod = scaleMethod = _moveMethod;
    startPosition = inWorldSpace ? transform->Position() : transform->LocalPosition();
    startRotation = inWorldSpace ? transform->Rotation() : transform->LocalRotation();
    startScale = transform->LocalScale();
    endPosition = inWorldSpace ? marker->Position() : marker->LocalPosition();
    endRotation = inWorldSpace ? marker->Rotation() : marker->LocalRotation();
    endScale = marker->LocalScale();
    // The run is skipped only if all three already match. If one differs, all three channels run,
    // and those with nothing to do simply hold their value.
    if (Math::Approximately(startPosition, endPosition) && SameRotation(startRotation, endRotation) &&
        Math::Approximately(startScale, endScale))
    {
        MoveToMarkerInstantly(_marker);
        return;
    }

    // One start and one duration for all, so the three channels finish in the same Update.
    positionChangeTime = rotateChangeTime = scaleChangeTime = _transitionTime;
    positionStartTime = rotateStartTime = scaleStartTime = Time::Elapsed();
    // The curve is copied for the first two channels and moved only into the last; moving it
    // sooner would leave the others a moved-from curve.
    positionTimeCurve = KeptCurve(_moveMethod, _timeCurve);
    rotateTimeCurve = KeptCurve(_moveMethod, _timeCurve);
    scaleTimeCurve = KeptCurve(_moveMethod, std::move(_timeCurve));
}

void Moveable::MoveToMarkerInstantly(Ref<Marker> marker)
{
    // Stopped first, or a channel still running would overwrite the marker's pose in the next
    // Update.
    StopMoving();
    const Ref<Transform> transform = GetTransform();
    const Ref<Transform> target = marker->GetTransform();
    // Local values are copied as they stand, so the two objects coincide in the world only if
    // their parents have the same pose.
    if (!inWorldSpace)
    {
        transform->SetLocalPosition(target->LocalPosition());
        transform->SetLocalEulerAngles(target->LocalEulerAngles());
        transform->SetLocalScale(target->LocalScale());
        return;
    }
    const Ref<Transform> parent = transform->Parent();
    transform->SetParent({}, true);
    // The lossy scale includes the marker's parents, so it fits a local scale only while this
    // object has no parent.
    transform->SetLocalScale(target->LossyScale());
    transform->SetPosition(target->Position());
    transform->SetRotation(target->Rotation());
    if (parent)
        transform->SetParent(parent, true);
}

bool Moveable::IsMoving(TransformType transformType) const
{
    switch (transformType)
    {
    case TransformType::Translate:
    // A marker move gives all channels the same duration, so the position channel can answer for
    // it.
    case TransformType::CopyMarker: return positionChangeTime > 0;
    case TransformType::Rotate: return rotateChangeTime > 0;
    case TransformType::Scale: return scaleChangeTime > 0;
    }
    return false;
}

void Moveable::StopMoving()
{
    // The recorded ends stay in their fields, but they are not applied while the change times are
    // zero.
    positionChangeTime = rotateChangeTime = scaleChangeTime = 0;
}

void Moveable::ApplyPosition(Vector3 position)
{
    if (inWorldSpace)
        GetTransform()->SetPosition(position);
    else
        GetTransform()->SetLocalPosition(position);
}

void Moveable::ApplyRotation(bool euler, Vector3 eulerAngles, Quaternion rotation)
{
    const Ref<Transform> transform = GetTransform();
    if (euler)
        inWorldSpace ? transform->SetEulerAngles(eulerAngles) : transform->SetLocalEulerAngles(eulerAngles);
    else
        inWorldSpace ? transform->SetRotation(rotation) : transform->SetLocalRotation(rotation);
}

void Moveable::ApplyScale(Vector3 scale)
{
    GetTransform()->SetLocalScale(scale);
}

void Moveable::Update()
{
    // Read once, so that channels with equal start and duration agree on whether they are over.
    const float now = Time::Elapsed();
    if (positionChangeTime > 0)
        UpdatePosition(now);
    if (rotateChangeTime > 0)
        UpdateRotation(now);
    if (scaleChangeTime > 0)
        UpdateScale(now);
}

void Moveable::UpdatePosition(float now)
{
    // With a start of 10 and a duration of 2, a frame at 11.9 still blends, while one at 12 or
    // later writes the end itself, so a late frame cannot overshoot.
    if (now < positionStartTime + positionChangeTime)
    {
        const float t =
            AdvGame::Interpolate(positionStartTime, positionChangeTime, positionMethod, CurveOf(positionTimeCurve));
        ApplyPosition(Blend(startPosition, endPosition, t, positionMethod));
        return;
    }
    ApplyPosition(endPosition);
    positionChangeTime = 0;
}

void Moveable::UpdateRotation(float now)
{
    if (now < rotateStartTime + rotateChangeTime)
    {
        const float t = AdvGame::Interpolate(rotateStartTime, rotateChangeTime, rotateMethod, CurveOf(rotateTimeCurve));
        if (doEulerRotation)
            ApplyRotation(true, Blend(startEulerRotation, endEulerRotation, t, rotateMethod), {});
        else
            ApplyRotation(false, {}, Blend(startRotation, endRotation, t, rotateMethod));
        return;
    }
    ApplyRotation(doEulerRotation, endEulerRotation, endRotation);
    // Cleared before EndRotation, so IsMoving already answers false while the character is
    // updated.
    rotateChangeTime = 0;
    EndRotation();
}

// A character turned by a script keeps the facing it was given, rather than turning back to its old one.
void Moveable::EndRotation()
{
    // Looked up at the end of the first rotation and kept; an object without a Char searches again
    // each time.
    if (!character)
        character = GetComponent<Char>();
    if (!character)
        return;
    // The facing is taken from the world rotation, whichever space the turn ran in.
    character->SetLookDirection(character->GetTransform()->Rotation() * Math::forward, true);
    character->StopTurning();
}

void Moveable::UpdateScale(float now)
{
    if (now < scaleStartTime + scaleChangeTime)
    {
        const float t = AdvGame::Interpolate(scaleStartTime, scaleChangeTime, scaleMethod, CurveOf(scaleTimeCurve));
        ApplyScale(Blend(startScale, endScale, t, scaleMethod));
        return;
    }
    ApplyScale(endScale);
    scaleChangeTime = 0;
}

// Only running channels are applied, since the ends of an idle one are left from an older move.
void Moveable::EndMovement()
{
    if (positionChangeTime > 0)
        ApplyPosition(endPosition);
    if (rotateChangeTime > 0)
        ApplyRotation(doEulerRotation, endEulerRotation, endRotation);
    if (scaleChangeTime > 0)
        ApplyScale(endScale);
    StopMoving();
}

// The record holds the object's world pose, so the ends of a local move are written in world space too; otherwise a
// child would load at its local end taken as a world place.
MoveableData& Moveable::SaveData(MoveableData& data)
{
    // An empty parent means that the ends are already in world space, either by the move's choice
    // or because the object is at the root. Under an unrotated, unscaled parent at (10, 0, 0), a
    // local end of (1, 0, 0) is saved as (11, 0, 0).
    const Ref<Transform> parent = inWorldSpace ? Ref<Transform>() : GetTransform()->Parent();
    if (positionChangeTime > 0)
    {
        const Vector3 end = parent ? parent->TransformPoint(endPosition) : endPosition;
        data.LocX = end.x;
        data.LocY = end.y;
        data.LocZ = end.z;
    }
    // With no rotation running, the flag is saved as true, which makes LoadData leave the rotation
    // alone.
    if (rotateChangeTime > 0)
    {
        data.doEulerRotation = doEulerRotation;
        if (doEulerRotation)
        {
            // The rotations are combined as quaternions and then turned back into angles, since
            // the Euler angles of parent and child cannot simply be added.
            const Vector3 end =
                parent ? Math::EulerAngles(parent->Rotation() * Math::Euler(endEulerRotation)) : endEulerRotation;
            data.RotX = end.x;
            data.RotY = end.y;
            data.RotZ = end.z;
        }
        else
        {
            const Quaternion end = parent ? parent->Rotation() * endRotation : endRotation;
            data.RotW = end.w;
            data.RotX = end.x;
            data.RotY = end.y;
            data.RotZ = end.z;
        }
    }
    else
        data.doEulerRotation = true;
    if (scaleChangeTime > 0)
    {
        data.ScaleX = endScale.x;
        data.ScaleY = endScale.y;
        data.ScaleZ = endScale.z;
    }
    data.inWorldSpace = inWorldSpace;
    return data;
}

// Applies only a rotation saved as a quaternion. With the Euler flag set, RotX to RotZ hold angles
// and are not read here; position and scale are not touched either.
void Moveable::LoadData(const MoveableData& data)
{
    inWorldSpace = data.inWorldSpace;
    // Saved rotations are world rotations, whatever the space of the move.
    if (!data.doEulerRotation)
        GetTransform()->SetRotation(Quaternion(data.RotW, data.RotX, data.RotY, data.RotZ));
    // A channel still running from before the load would pull the object away from its loaded
    // place.
    StopMoving();
}

// Registers the state of the channels, running or not. The character and the cached components are
// not listed, since Awake and EndRotation find them again.
void Moveable::Describe(TypeBuilder<Moveable>& type)
{
    type.Field("positionChangeTime", &Moveable::positionChangeTime)
        .Field("positionStartTime", &Moveable::positionStartTime)
        .Field("positionTimeCurve", &Moveable::positionTimeCurve)
        .Field("positionMethod", &Moveable::positionMethod)
        .Field("startPosition", &Moveable::startPosition)
        .Field("endPosition", &Moveable::endPosition)
        .Field("inWorldSpace", &Moveable::inWorldSpace)
        .Field("rotateChangeTime", &Moveable::rotateChangeTime)
        .Field("rotateStartTime", &Moveable::rotateStartTime)
        .Field("rotateTimeCurve", &Moveable::rotateTimeCurve)
        .Field("rotateMethod", &Moveable::rotateMethod)
        .Field("doEulerRotation", &Moveable::doEulerRotation)
        .Field("startEulerRotation", &Moveable::startEulerRotation)
        .Field("endEulerRotation", &Moveable::endEulerRotation)
        .Field("startRotation", &Moveable::startRotation)
        .Field("endRotation", &Moveable::endRotation)
        .Field("scaleChangeTime", &Moveable::scaleChangeTime)
        .Field("scaleStartTime", &Moveable::scaleStartTime)
        .Field("scaleTimeCurve", &Moveable::scaleTimeCurve)
        .Field("scaleMethod", &Moveable::scaleMethod)
        .Field("startScale", &Moveable::startScale)
        .Field("endScale", &Moveable::endScale);
}
ENGINE_REGISTER(Moveable);

} // namespace Ovix
