/*
 * Holds a draggable at the track's position and measures how far it has turned about the forward
 * axis, as a proportion of the allowed angle. Each update pins the position, reads the angle,
 * clamps it and writes the rotation back, which discards any tilt off the axis. On a looping hinge
 * with limited revolutions it also compares the old and new proportions to count whole turns, and
 * stops the draggable at either limit. Drag input becomes a torque when there is a rigidbody and
 * goes through PushWithoutBody otherwise.
 */
#include "framework/moveables/DragTrack_Hinge.h"

#include "framework/moveables/Moveable_Drag.h"

#include "engine/physics/Rigidbody.h"

namespace Ovix
{

namespace
{

/// Seconds of game time in which a hinge takes no automatic pushes, while the scene settles.
constexpr float settleTime = 0.2f;

} // namespace

void DragTrack_Hinge::Connect(Ref<Moveable_Drag> draggable)
{
    // UpdateDraggable stops the hinge once revolutions exceeds maxRevolutions - 1. With a maximum
    // of 0, a count of 0 would already be over that limit and the hinge would be held at its far
    // end.
    if (maxRevolutions <= 0)
        maxRevolutions = 1;
    LimitCollisions(draggable);
}

float DragTrack_Hinge::GetDecimalAlong(Ref<Moveable_Drag> draggable) const
{
    if (!draggable || MaxAngle() == 0)
        return 0;
    const Ref<Transform> transform = GetTransform();
    const Vector3 up = draggable->GetTransform()->Up();
    float angle = PreciseAngle(transform->Up(), up);
    // The angle between two directions stops at 180, so the side tells the halves apart. A
    // positive turn first tips the up axis away from the track's right; leaning towards the right
    // means more than half a turn, so a reading of 90 there becomes 270.
    if (Math::Dot(transform->Right(), up) > 0)
        angle = 360 - angle;
    // Past the middle of the forbidden range, the draggable is nearer the start. With a maxAngle
    // of 60, a turn of 10 degrees backwards reads 350, which is over 210, and gives 0; 90 degrees
    // forwards gives 1.5 for the caller to clamp.
    if (!Loops() && angle > 180 + maxAngle / 2)
        return 0;
    return angle / MaxAngle();
}

void DragTrack_Hinge::SetPositionAlong(float proportionAlong, Ref<Moveable_Drag> draggable)
{
    if (!draggable)
        return;
    const Ref<Transform> transform = GetTransform();
    const Ref<Transform> moved = draggable->GetTransform();
    moved->SetPosition(transform->Position());
    moved->SetRotation(Math::AngleAxis(MaxAngle() * proportionAlong, transform->Forward()) * transform->Rotation());
    DragTrack::SetPositionAlong(proportionAlong, draggable);
}

void DragTrack_Hinge::SnapToTrack(Ref<Moveable_Drag> draggable, bool onStart)
{
    if (!draggable)
        return;
    draggable->GetTransform()->SetPosition(GetTransform()->Position());
    if (!onStart)
        return;
    draggable->GetTransform()->SetRotation(GetTransform()->Rotation());
    draggable->trackValue = 0;
}

void DragTrack_Hinge::StopTurning(Moveable_Drag& draggable) const
{
    // A kinematic body is left alone, since physics velocities don't drive it.
    if (draggable.UsesRigidbody() && !draggable.Rigidbody()->isKinematic)
        draggable.Rigidbody()->SetAngularVelocity({});
}

void DragTrack_Hinge::UpdateDraggable(Ref<Moveable_Drag> draggable)
{
    // Kept before trackValue is overwritten, because a completed turn shows only as a jump between
    // the two values. The draggable must not be null here.
    const float previous = draggable->trackValue;
    draggable->GetTransform()->SetPosition(GetTransform()->Position());
    draggable->trackValue = GetDecimalAlong(draggable);
    if (draggable->trackValue <= 0 || draggable->trackValue > 1)
    {
        draggable->trackValue = Math::Clamp01(draggable->trackValue);
        StopTurning(*draggable);
    }
    SetPositionAlong(draggable->trackValue, draggable);

    if (Loops() && limitRevolutions)
    {
        // Only a jump between the outer tenths counts as passing the start: 0.03 to 0.98 is a turn
        // backwards, 0.98 to 0.03 a turn forwards.
        if (previous < 0.1f && draggable->trackValue > 0.9f)
            --draggable->revolutions;
        else if (previous > 0.9f && draggable->trackValue < 0.1f)
            ++draggable->revolutions;
    }
    if (draggable->revolutions < 0)
    {
        draggable->revolutions = 0;
        SetPositionAlong(0, draggable);
        StopTurning(*draggable);
    }
    else if (draggable->revolutions > maxRevolutions - 1)
    {
        // With a maximum of 3 the count runs from 0 to 2. The crossing that would make it 3 is
        // undone and the draggable is put at the end of its last turn.
        draggable->revolutions = std::max(maxRevolutions - 1, 0);
        SetPositionAlong(1, draggable);
        StopTurning(*draggable);
    }
    if (!onlySnapOnPlayerRelease)
        DoSnapCheck(draggable);
    DoConnectionCheck(draggable);
}

float DragTrack_Hinge::GetScreenPointProportionAlong(Vector2 point, Vector3 grabRelativePosition,
                                                     Ref<Moveable_Drag> draggable) const
{
    const Ref<Transform> transform = GetTransform();
    // Whether the grabbed point is on the draggable's left, opposite the side that the arc's
    // points are measured on.
    const bool flip = draggable && Math::Dot(draggable->GetGrabPosition() - draggable->GetTransform()->Position(),
                                             draggable->GetTransform()->Right()) < 0;
    // Moves the centre and both ends along the axis to the depth of the grabbed point, so that
    // perspective doesn't put the arc out of line with the pointer.
    const Vector3 shift = transform->Forward() * Math::Dot(grabRelativePosition, transform->Forward());
    return ArcProportion(point, ScreenPoint(transform->Position() + shift), ScreenPoint(GetGizmoPosition(0) + shift),
                         ScreenPoint(GetGizmoPosition(1) + shift), flip);
}

void DragTrack_Hinge::ApplyAutoForce(float _position, float _speed, Ref<Moveable_Drag> draggable, bool ignoreMaxSpeed)
{
    if (Time::Elapsed() <= settleTime)
        return;
    PushTowards(_position, _speed, draggable, ignoreMaxSpeed, true);
}

void DragTrack_Hinge::ApplyDragForce(Vector3 force, Ref<Moveable_Drag> draggable)
{
    if (!draggable)
        return;
    const Ref<Transform> axes = alignDragToFront ? GetTransform() : draggable->GetTransform();
    const Vector3 grab = alignDragToFront ? draggable->_dragVector : draggable->GetGrabPosition();
    const Vector3 offset = GetAxisOffset(grab);
    float dot = Math::Dot(force, axes->Up());
    // An upward push on the left of the axis turns the hinge the opposite way from the same push
    // on the right.
    if (Math::Dot(offset, axes->Right()) < 0)
        dot = -dot;
    if (!AllowsDirection(dot, *draggable))
        return;
    if (!draggable->UsesRigidbody())
    {
        PushWithoutBody(dot, Math::Dot(Math::Normalized(force), axes->Up()), draggable);
        return;
    }
    // The floor avoids dividing by zero when the grab is on the axis itself.
    const float reach = std::max(Math::Magnitude(offset) / 0.43f, 1e-3f);
    // Only the sign of dot matters here, as it picks the turning direction; the strength comes
    // from the whole force. A force of 10 at an offset of 0.86 has a reach of 2 and gives a torque
    // of 5.
    draggable->Rigidbody()->AddTorque(Math::Normalized(draggable->GetTransform()->Forward() * dot) *
                                      Math::Magnitude(force) / reach);
}

Vector3 DragTrack_Hinge::GetAxisOffset(Vector3 grabPosition) const
{
    const Ref<Transform> transform = GetTransform();
    // The projection is of the point itself, not of its offset from the track.
    return grabPosition -
           (transform->Position() + transform->Forward() * Math::Dot(grabPosition, transform->Forward()));
}

Vector3 DragTrack_Hinge::GetGizmoPosition(float proportionAlong) const
{
    return ArcPoint(MaxAngle() * proportionAlong, radius);
}

Vector3 DragTrack_Hinge::GetForceToPosition(Ref<Moveable_Drag> draggable, float targetProportionAlong) const
{
    // Points along the turning axis, where the sliding tracks use an up axis.
    return draggable ? DeltaTo(targetProportionAlong, *draggable) * 1000 * draggable->GetTransform()->Forward()
                     : Vector3{};
}

float DragTrack_Hinge::GetMoveSoundIntensity(float deltaTrackPosition) const
{
    return std::fabs(deltaTrackPosition) * Time::DeltaTime() * 2500 * MaxAngle();
}

void DragTrack_Hinge::Describe(TypeBuilder<DragTrack_Hinge>& type)
{
    type.Base<DragTrack>()
        .Field("maxAngle", &DragTrack_Hinge::maxAngle)
        .Field("radius", &DragTrack_Hinge::radius)
        .Field("doLoop", &DragTrack_Hinge::doLoop)
        .Field("limitRevolutions", &DragTrack_Hinge::limitRevolutions)
        .Field("maxRevolutions", &DragTrack_Hinge::maxRevolutions)
        .Field("alignDragToFront", &DragTrack_Hinge::alignDragToFront);
}
ENGINE_REGISTER(DragTrack_Hinge);

} // namespace Ovix
