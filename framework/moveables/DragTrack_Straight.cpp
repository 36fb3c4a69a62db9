/*
 * Slides a draggable along the track's up axis and expresses its place as a proportion of
 * maxDistance. Each update first projects the draggable onto the line, then measures the
 * proportion and derives any roll or screw rotation from it, so rotation follows position and
 * never accumulates by itself. Drag forces are reduced to their part along the line, with extra
 * scaling for screwing. Two colliders just outside the ends can hold a rigidbody in the range.
 */
#include "framework/moveables/DragTrack_Straight.h"

#include "framework/moveables/Moveable_Drag.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Ovix
{

float DragTrack_Straight::GetDecimalAlong(Ref<Moveable_Drag> draggable) const
{
    if (!draggable || maxDistance <= 0)
        return 0;
    // A plain distance has no sign and includes sideways offset, so it is a true proportion only
    // for a draggable already on the line. With a maxDistance of 2, one that is 0.5 from the start
    // gives 0.25.
    return Math::Distance(GetTransform()->Position(), draggable->GetTransform()->Position()) / maxDistance;
}

void DragTrack_Straight::SetPositionAlong(float proportionAlong, Ref<Moveable_Drag> draggable)
{
    if (!draggable)
        return;
    const Ref<Transform> transform = GetTransform();
    draggable->GetTransform()->SetPosition(transform->Position() + transform->Up() * proportionAlong * maxDistance);
    if (rotationType != DragRotationType::None)
        SetRotation(draggable, proportionAlong);
    DragTrack::SetPositionAlong(proportionAlong, draggable);
}

void DragTrack_Straight::SetRotation(Ref<Moveable_Drag> draggable, float proportionAlong)
{
    if (!draggable || draggable->colliderRadius <= 0)
        return;
    const Ref<Transform> transform = GetTransform();
    // Half the distance travelled over the colliderRadius, in radians, then turned into degrees: 2
    // units with a radius of 0.5 give 2 radians, about 115 degrees. The guard above keeps a zero
    // radius out of the division.
    const float angle = (maxDistance * proportionAlong / draggable->colliderRadius) * 0.5f * Math::radToDeg;
    switch (rotationType)
    {
    case DragRotationType::Roll:
        // Built from the track's rotation and not the draggable's current one, so repeated calls
        // with the same proportion give the same result.
        draggable->GetTransform()->SetRotation(Math::AngleAxis(angle, transform->Forward()) * transform->Rotation());
        return;
    case DragRotationType::Screw:
        draggable->GetTransform()->SetRotation(Math::AngleAxis(angle * screwThread, transform->Up()) *
                                               transform->Rotation());
        return;
    case DragRotationType::None: return;
    }
}

void DragTrack_Straight::SnapToTrack(Ref<Moveable_Drag> draggable, bool onStart)
{
    if (!draggable)
        return;
    const Ref<Transform> transform = GetTransform();
    const Ref<Transform> moved = draggable->GetTransform();
    const float along =
        maxDistance > 0
            ? Math::Clamp01(Math::Dot(moved->Position() - transform->Position(), transform->Up()) / maxDistance)
            : 0;
    const Ref<Engine::Rigidbody> body = draggable->Rigidbody();
    if (onStart)
    {
        if (rotationType != DragRotationType::None)
            SetRotation(draggable, along);
        // At the start the body must be at rest, or speed from before it joined the track would
        // carry over.
        if (body && !body->isKinematic)
        {
            body->SetAngularVelocity({});
            body->SetVelocity({});
        }
    }
    moved->SetPosition(transform->Position() + transform->Up() * along * maxDistance);
    if (draggable->UsesRigidbody() && !body->isKinematic)
    {
        // In the track's frame y runs along the line, so clearing x and z keeps the sliding speed
        // and removes drift off the track.
        Vector3 local = Math::Inverse(transform->Rotation()) * body->Velocity();
        local.x = local.z = 0;
        body->SetVelocity(transform->Rotation() * local);
    }
}

void DragTrack_Straight::UpdateDraggable(Ref<Moveable_Drag> draggable)
{
    // Snapping has to come before measuring: GetDecimalAlong would read a draggable below the
    // start as a positive proportion.
    SnapToTrack(draggable, false);
    draggable->trackValue = GetDecimalAlong(draggable);
    if (rotationType != DragRotationType::None)
        SetRotation(draggable, draggable->trackValue);
    if (!onlySnapOnPlayerRelease)
        DoSnapCheck(draggable);
    DoConnectionCheck(draggable);
}

float DragTrack_Straight::GetScreenPointProportionAlong(Vector2 point, Vector3 /*grabRelativePosition*/,
                                                        Ref<Moveable_Drag> /*draggable*/) const
{
    const Ref<Transform> transform = GetTransform();
    const Vector2 start = ScreenPoint(transform->Position());
    const Vector2 end = ScreenPoint(transform->Position() + transform->Up() * maxDistance);
    const Vector2 u = start - end;
    const Vector2 v = point - end;
    const float length = Math::Magnitude(u);
    // The track covers no length on screen when it is seen end-on, and the division below would
    // fail.
    if (length <= 0)
        return 0;
    const float theta = PreciseAngle(Vector3(u, 0), Vector3(v, 0)) * Math::degToRad;
    // Projects the point onto the track's line on screen, measuring back from the end. With the
    // start at (0, 0), the end at (100, 0) and the point at (25, 40), the projection is 75 and the
    // result 0.25. It isn't clamped, so points beyond the ends give values below 0 or above 1.
    return 1 - Math::Magnitude(v) * std::cos(theta) / length;
}

void DragTrack_Straight::ApplyAutoForce(float _position, float _speed, Ref<Moveable_Drag> draggable,
                                        bool ignoreMaxSpeed)
{
    PushTowards(_position, _speed, draggable, ignoreMaxSpeed, false);
}

void DragTrack_Straight::ApplyDragForce(Vector3 force, Ref<Moveable_Drag> draggable)
{
    const std::optional<float> dot = DragForBody(force, draggable);
    if (!dot)
        return;
    Vector3 push = *dot * GetTransform()->Up();
    if (rotationType == DragRotationType::Screw)
    {
        if (dragMustScrew)
        {
            const float reach =
                std::sqrt(Math::Distance(draggable->GetGrabPosition(), draggable->GetTransform()->Position()) / 0.4f);
            // Keeps only the direction of push and takes the strength from the whole force. A grab
            // 1.6 units from the centre has a reach of 2, which halves it.
            push = Math::Normalized(push) * Math::Magnitude(force) / std::max(reach, 1e-3f);
        }
        // A larger screwThread makes the slide heavier: 4 halves the push. The floor keeps a zero
        // or negative thread out of the square root and the division.
        push /= std::sqrt(std::max(screwThread, 1e-6f));
    }
    draggable->Rigidbody()->AddForce(push);
}

bool DragTrack_Straight::IconIsStationary() const
{
    // In the other calculation modes, only a draggable that doesn't rotate or one that must be
    // screwed gives false.
    return dragMovementCalculation == DragMovementCalculation::CursorPosition ||
           rotationType == DragRotationType::Roll || (rotationType == DragRotationType::Screw && !dragMustScrew);
}

Vector3 DragTrack_Straight::GetGizmoPosition(float proportionAlong) const
{
    const Ref<Transform> transform = GetTransform();
    return transform->Position() + transform->Up() * maxDistance * proportionAlong;
}

Vector3 DragTrack_Straight::GetForceToPosition(Ref<Moveable_Drag> draggable, float targetProportionAlong) const
{
    return draggable ? DeltaTo(targetProportionAlong, *draggable) * 1000 * GetTransform()->Up() : Vector3{};
}

float DragTrack_Straight::GetMoveSoundIntensity(float deltaTrackPosition) const
{
    // A change of 0.01 in a 0.02 second frame on a track 2 units long gives 100.
    return std::fabs(deltaTrackPosition) * Time::DeltaTime() * 250000 * maxDistance;
}

float DragTrack_Straight::GetForceDotProduct(Vector3 force, Ref<Moveable_Drag> draggable)
{
    if (Math::SqrMagnitude(force) == 0 || !draggable)
        return 0;
    if (rotationType == DragRotationType::Screw && dragMustScrew)
    {
        // Must run before _dragVector is read, so that the force is compared with the present
        // screw direction.
        draggable->UpdateScrewVector();
        return Math::Dot(force, draggable->_dragVector);
    }
    return Math::Dot(force, GetTransform()->Up());
}

void DragTrack_Straight::Connect(Ref<Moveable_Drag> draggable)
{
    AssignColliders(draggable);
}

void DragTrack_Straight::AssignColliders(Ref<Moveable_Drag> draggable)
{
    if (!draggable)
        return;
    if (UsesEndColliders() && draggable->UsesRigidbody() && CreateEndColliders(*draggable))
    {
        const Ref<Transform> transform = GetTransform();
        const Vector3 up = transform->Up();
        const float radius = draggable->colliderRadius;
        const Ref<Transform> upper = draggable->maxCollider->GetTransform();
        const Ref<Transform> lower = draggable->minCollider->GetTransform();
        // Each collider sits one colliderRadius outside its end, so the draggable's centre can
        // still reach 0 and 1. With a maxDistance of 2 and a radius of 0.5 they are at 2.5 and
        // -0.5 along the up axis, facing each other.
        upper->SetPosition(transform->Position() + up * maxDistance + up * radius);
        lower->SetPosition(transform->Position() - up * radius);
        lower->SetUp(up);
        upper->SetUp(-up);
    }
    DragTrack::AssignColliders(draggable);
}

void DragTrack_Straight::Describe(TypeBuilder<DragTrack_Straight>& type)
{
    type.Base<DragTrack>()
        .Field("rotationType", &DragTrack_Straight::rotationType)
        .Field("maxDistance", &DragTrack_Straight::maxDistance)
        .Field("dragMustScrew", &DragTrack_Straight::dragMustScrew)
        .Field("screwThread", &DragTrack_Straight::screwThread)
        .Field("generateColliders", &DragTrack_Straight::generateColliders);
}
ENGINE_REGISTER(DragTrack_Straight);

} // namespace Ovix
