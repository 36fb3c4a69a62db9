/*
 * Keeps a draggable on a circular arc by converting between its angle round the track's centre and
 * a proportion, where 0 is the start and 1 the far end. Each update measures the proportion first,
 * then snaps position, rotation and velocity back to the arc, and finally switches the end
 * colliders and runs the snap and connection checks. Snapping turns the draggable so that its up
 * axis is the arc's tangent, and the force methods rely on that.
 */
#include "framework/moveables/DragTrack_Curved.h"

#include "framework/moveables/Moveable_Drag.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Ovix
{

void DragTrack_Curved::Connect(Ref<Moveable_Drag> draggable)
{
    const Ref<Transform> transform = GetTransform();
    // The point at angle 0. SetPositionAlong rotates it and AssignColliders places both end
    // colliders from it, so it must be refreshed before either uses it.
    startPosition = transform->Position() + transform->Right() * radius;
    AssignColliders(draggable);
}

float DragTrack_Curved::GetDecimalAlong(Ref<Moveable_Drag> draggable) const
{
    if (!draggable || MaxAngle() == 0)
        return 0;
    const Ref<Transform> transform = GetTransform();
    const Vector3 offset = draggable->GetTransform()->Position() - transform->Position();
    // Measured from the side opposite the start, so the start reads 180 and becomes 0 below. A
    // draggable straight up from the centre reads 90 and gives 90; one straight down reads 90, is
    // negated and gives 270. An exact 180 skips the sign test, so the start can't turn into 360.
    float angle = PreciseAngle(-transform->Right(), offset);
    if (angle < 180 && Math::Dot(offset, transform->Up()) < 0)
        angle = -angle;
    const float along = 180 - angle;
    // The limit is the middle of the gap between the two ends. With a maxAngle of 60 it is 210: at
    // 90 degrees the result is 1.5, past the far end, while at 350 the draggable counts as just
    // before the start and gives 0.
    if (!Loops() && along > 180 + MaxAngle() / 2)
        return 0;
    return along / MaxAngle();
}

void DragTrack_Curved::SetPositionAlong(float proportionAlong, Ref<Moveable_Drag> draggable)
{
    if (!draggable)
        return;
    // Reconnecting picks up a track that has moved since, and has the colliders assigned before
    // UpdateColliders looks at them.
    Connect(draggable);
    const Ref<Transform> transform = GetTransform();
    const Quaternion turn = Math::AngleAxis(MaxAngle() * proportionAlong, transform->Forward());
    const Ref<Transform> moved = draggable->GetTransform();
    moved->SetPosition(RotatePointAroundPivot(startPosition, transform->Position(), turn));
    moved->SetRotation(turn * transform->Rotation());
    if (UsesEndColliders())
        UpdateColliders(proportionAlong, draggable);
    DragTrack::SetPositionAlong(proportionAlong, draggable);
}

void DragTrack_Curved::SnapToTrack(Ref<Moveable_Drag> draggable, bool onStart)
{
    if (!draggable)
        return;
    const Ref<Transform> moved = draggable->GetTransform();
    if (draggable->UsesRigidbody() && !draggable->Rigidbody()->isKinematic)
    {
        const Ref<Engine::Rigidbody> body = draggable->Rigidbody();
        // In the draggable's own frame only the y part runs along the arc, so dropping x and z
        // removes motion towards or away from the centre and along the axis.
        Vector3 local = Math::Inverse(moved->Rotation()) * body->Velocity();
        local.x = local.z = 0;
        body->SetVelocity(moved->Rotation() * local);
    }
    const Ref<Transform> transform = GetTransform();
    const float along = Math::Clamp01(GetDecimalAlong(draggable));
    // The rotation must be set before the position, because the next line reads the draggable's
    // new right axis as the direction out from the centre.
    moved->SetRotation(Math::AngleAxis(along * MaxAngle(), transform->Forward()) * transform->Rotation());
    moved->SetPosition(transform->Position() + moved->Right() * radius);
    if (onStart)
        SetPositionAlong(along, draggable);
}

void DragTrack_Curved::UpdateDraggable(Ref<Moveable_Drag> draggable)
{
    // Taken before the snap, so it can exceed 1 when the draggable has overshot; UpdateColliders
    // then leaves both colliders as they were.
    draggable->trackValue = GetDecimalAlong(draggable);
    SnapToTrack(draggable, false);
    if (UsesEndColliders())
        UpdateColliders(draggable->trackValue, draggable);
    if (!onlySnapOnPlayerRelease)
        DoSnapCheck(draggable);
    DoConnectionCheck(draggable);
}

void DragTrack_Curved::UpdateColliders(float trackValue, Ref<Moveable_Drag> draggable)
{
    if (!draggable || trackValue > 1 || !draggable->UsesRigidbody() || !draggable->maxCollider ||
        !draggable->minCollider)
        return;
    // Exactly 0.5 counts as the lower half, which keeps minCollider on.
    const bool nearUpper = trackValue > 0.5f;
    if (draggable->minCollider->Enabled() == nearUpper)
        draggable->minCollider->SetEnabled(!nearUpper);
    if (draggable->maxCollider->Enabled() != nearUpper)
        draggable->maxCollider->SetEnabled(nearUpper);
}

float DragTrack_Curved::GetScreenPointProportionAlong(Vector2 point, Vector3 /*grabRelativePosition*/,
                                                      Ref<Moveable_Drag> /*draggable*/) const
{
    return ArcProportion(point, ScreenPoint(GetTransform()->Position()), ScreenPoint(GetGizmoPosition(0)),
                         ScreenPoint(GetGizmoPosition(1)), false);
}

void DragTrack_Curved::ApplyAutoForce(float _position, float _speed, Ref<Moveable_Drag> draggable, bool ignoreMaxSpeed)
{
    PushTowards(_position, _speed, draggable, ignoreMaxSpeed, false);
}

void DragTrack_Curved::ApplyDragForce(Vector3 force, Ref<Moveable_Drag> draggable)
{
    // No force is added when DragForBody gives no value.
    if (const std::optional<float> dot = DragForBody(force, draggable))
        draggable->Rigidbody()->AddForce(*dot * draggable->GetTransform()->Up());
}

Vector3 DragTrack_Curved::GetGizmoPosition(float proportionAlong) const
{
    return ArcPoint(MaxAngle() * proportionAlong, radius);
}

Vector3 DragTrack_Curved::GetForceToPosition(Ref<Moveable_Drag> draggable, float targetProportionAlong) const
{
    return draggable ? DeltaTo(targetProportionAlong, *draggable) * 1000 * draggable->GetTransform()->Up() : Vector3{};
}

float DragTrack_Curved::GetMoveSoundIntensity(float deltaTrackPosition) const
{
    // Scales with the arc's angle but not its radius: a change of 0.01 in a 0.02 second frame on a
    // 60 degree arc gives 30.
    return std::fabs(deltaTrackPosition) * Time::DeltaTime() * 2500 * MaxAngle();
}

float DragTrack_Curved::GetForceDotProduct(Vector3 force, Ref<Moveable_Drag> draggable)
{
    return draggable ? Math::Dot(force, draggable->GetTransform()->Up()) : 0;
}

void DragTrack_Curved::AssignColliders(Ref<Moveable_Drag> draggable)
{
    if (!draggable)
        return;
    if (UsesEndColliders() && draggable->UsesRigidbody() && CreateEndColliders(*draggable))
    {
        const Ref<Transform> transform = GetTransform();
        // Clamped: a collider wider than the arc's radius would give no angle at all.
        const float beta =
            std::asin(Math::Clamp(draggable->colliderRadius / std::max(radius, 1e-6f), -1.f, 1.f)) * Math::radToDeg;
        const Ref<Transform> upper = draggable->maxCollider->GetTransform();
        upper->SetPosition(startPosition);
        upper->SetUp(-transform->Up());
        // RotateAround swings the position and the facing together, so both are first set as they
        // would be at the arc's start. The opposite up axes make the two colliders face into the
        // arc.
        upper->RotateAround(transform->Position(), transform->Forward(), beta + maxAngle);
        const Ref<Transform> lower = draggable->minCollider->GetTransform();
        lower->SetPosition(startPosition);
        lower->SetUp(transform->Up());
        lower->RotateAround(transform->Position(), transform->Forward(), -beta);
    }
    DragTrack::AssignColliders(draggable);
}

void DragTrack_Curved::Describe(TypeBuilder<DragTrack_Curved>& type)
{
    type.Base<DragTrack>()
        .Field("maxAngle", &DragTrack_Curved::maxAngle)
        .Field("radius", &DragTrack_Curved::radius)
        .Field("doLoop", &DragTrack_Curved::doLoop)
        .Field("generateColliders", &DragTrack_Curved::generateColliders);
}
ENGINE_REGISTER(DragTrack_Curved);

} // namespace Ovix
