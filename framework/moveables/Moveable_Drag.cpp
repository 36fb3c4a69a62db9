/*
 * Drives an object that the player drags in one of three ways: along a track, turning in place, or
 * pushed by forces. Grab records where the object is held, ApplyDragForce turns each pointer
 * movement into a track target, a torque or a force, and LetGo restores gravity and runs the drop
 * list. _FixedUpdate applies what must happen per physics step, while UpdateMovement handles track
 * upkeep, arrival and sounds per frame. An automatic move lives in activeAutoMove: the physics
 * step drives it, and the frame step ends it on arrival. Placing the object by SnapToTrack or
 * AutoMoveAlongTrack also sets placedSinceSetUp, which overrules a track set-up that is still
 * waiting.
 */
#include "framework/moveables/Moveable_Drag.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/Interaction.h"
#include "framework/audio/Sound.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "framework/moveables/DragTrack.h"
#include "framework/moveables/DragTrack_Hinge.h"
#include "framework/moveables/DragTrack_Straight.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Ovix
{

namespace
{

/// Automatic speeds are given in track units per 6000 physics steps.
constexpr float autoSpeedDivisor = 6000;
/// Within this of its target a move has arrived for the snap events; within the next it has ended exactly.
constexpr float arrivalMargin = 0.01f;
constexpr float accurateMargin = 0.001f;
/// Stands for an infinite pull when a pointer-following object has no simulated mass.
constexpr float instantSpeed = 1e6f;

// The constraints are bit flags. Awake adds up the results, so each frozen axis counts as one.
bool IsFrozen(Engine::RigidbodyConstraints constraints, Engine::RigidbodyConstraints axis)
{
    return (static_cast<int>(constraints) & static_cast<int>(axis)) != 0;
}

// Grows with the square root of the grab distance: with a factor of 1, a grab 1 unit out divides
// the torque by 2.4 and one 4 units out by 4.8.
float RotationDenominator(Vector3 grab, Vector3 position, float rotationFactor)
{
    // A grab at the very centre would turn the object infinitely fast.
    return std::max(std::sqrt(Math::Distance(grab, position)) * 2.4f * rotationFactor, 1e-3f);
}

} // namespace

// Both the body and the setting are needed. If either is missing on a track, UpdateMovement fades
// the motion out by itself after release.
bool Moveable_Drag::UsesRigidbody() const
{
    return _rigidbody && moveWithRigidbody;
}

void Moveable_Drag::Awake()
{
    DragBase::Awake();
    if (_rigidbody && moveWithRigidbody)
    {
        SetGravity(true);
        using C = Engine::RigidbodyConstraints;
        const C frozen = _rigidbody->constraints;
        const int axes = IsFrozen(frozen, C::FreezeRotationX) + IsFrozen(frozen, C::FreezeRotationY) +
                         IsFrozen(frozen, C::FreezeRotationZ);
        // Two frozen axes leave a single axis to turn about and give no warning; one or three do.
        if (dragMode == DragMode::RotateOnly && (axes == 3 || axes == 1))
            OvixDebug::LogWarning("Draggable " + Name() +
                                      " has a Drag Mode of 'RotateOnly', but its rigidbody rotation is constrained. "
                                      "This may lead to inconsistent behaviour, and using a HingeTrack is advised "
                                      "instead.",
                                  GetGameObject());
    }
    // Only the x scale is used, so the radius fits a uniformly scaled object: a radius of 0.5 at
    // scale 2 gives 1.
    if (const Ref<Engine::SphereCollider> sphere = GetComponent<Engine::SphereCollider>())
        colliderRadius = sphere->radius * GetTransform()->LocalScale().x;
    else if (dragMode == DragMode::LockToTrack && track && track->UsesEndColliders())
        OvixDebug::LogWarning("Cannot calculate collider radius for Draggable object '" + Name() +
                                  "' - it should have either a SphereCollider attached, even if it's disabled.",
                              GetGameObject());
    if (dragMode == DragMode::LockToTrack)
        StartTask(SetUpTrack());
    CheckGameplayBlocker();
}

// Only warns, and only about the move list of the source in use; the drop list is not looked at.
void Moveable_Drag::CheckGameplayBlocker()
{
    if (actionListSource == ActionListSource::InScene)
    {
        if (interactionOnMove && interactionOnMove->actionListType == ActionListType::PauseGameplay)
            OvixDebug::LogWarning("The Draggable " + Name() +
                                      "'s 'Interaction on move' is set to Pause Gameplay - this should be set to Run "
                                      "In Background to prevent issues.",
                                  GetGameObject());
        return;
    }
    if (actionListAssetOnMove && actionListAssetOnMove->actionListType == ActionListType::PauseGameplay)
        OvixDebug::LogWarning("The Draggable " + Name() +
                                  "'s 'ActionList on move' is set to Pause Gameplay - this should be set to Run In "
                                  "Background to prevent issues.",
                              GetGameObject());
}

Task Moveable_Drag::SetUpTrack()
{
    if (!track)
        co_return;
    // Taken before the object is placed, because children travel with their parent when it snaps.
    const std::vector<ChildTransformData> children = GetChildTransforms();
    track->Connect(this);
    if (retainOriginalTransform)
    {
        // The object snaps at once, and the children are then put back to the world poses they had
        // before it.
        track->SnapToTrack(this, true);
        SetChildTransforms(children);
        // Cleared just before the wait, so that if it is set afterwards, something has placed the
        // object in the meantime.
        placedSinceSetUp = false;
        co_await Engine::EndOfFrame();
        // A load or a script that placed the object since has the last word.
        if (placedSinceSetUp || !track)
            co_return;
    }
    if (setOnStart)
        track->SetPositionAlong(trackValueOnStart, this);
    else
        track->SnapToTrack(this, true);
    // Read back from where the object now stands, so that trackValue starts in step with its real
    // place on the track.
    trackValue = track->GetDecimalAlong(this);
}

void Moveable_Drag::Start()
{
    if (dragMode != DragMode::LockToTrack)
        LimitCollisions();
    DragBase::Start();
}

// The physics step.

void Moveable_Drag::_FixedUpdate()
{
    // An automatic move comes first. The spin below applies only to an object without a body, for
    // which the physics does no turning.
    if (activeAutoMove && track)
        track->ApplyAutoForce(activeAutoMove->targetValue, activeAutoMove->speed, this, true);
    else if (dragMode == DragMode::RotateOnly && !_rigidbody)
    {
        const Ref<Transform> transform = GetTransform();
        // The stored torque is used as a turn in Euler angles for this step. Multiplying it on the
        // left turns the object about the world axes, not its own.
        transform->SetRotation(Math::Euler(thisFrameTorque) * transform->Rotation());
        // While the object is held, ApplyDragForce feeds the torque. After release it is damped
        // towards zero here, so the spin dies away instead of stopping dead.
        if (!isHeld)
            thisFrameTorque = torqueDampingLerp.Update(thisFrameTorque, Vector3{}, toruqeDamping);
    }

    // The added gravity waits until the object is neither held nor moving automatically, so it
    // does not work against either.
    if (UsesRigidbody() && !isHeld && applyGravity && !activeAutoMove)
        _rigidbody->AddForceAtPosition(Vector3(0, Engine::PhysicsWorld::gravity, 0) * -Time::DeltaTime(),
                                       _rigidbody->Position());
}

// The frame step.

void Moveable_Drag::UpdateMovement()
{
    // Holds for the start of the frame only. The lists run below may take the track away, which is
    // why track is tested again after them.
    const bool onTrack = dragMode == DragMode::LockToTrack && track;
    if (onTrack)
    {
        track->UpdateDraggable(this);
        // With a body, any remaining velocity counts as movement, so the move list is also run for
        // an object that slides on after release. Without a body, ApplyDragForce runs it.
        if (UsesRigidbody() && (_rigidbody->Velocity() != Vector3{} || _rigidbody->AngularVelocity() != Vector3{}))
            RunInteraction(true);
        if (activeAutoMove)
        {
            // The arrival region's list may replace or drop the move: only the same move is stopped.
            const int move = autoMoveSerial;
            if (AutoMoveEnded(true) && activeAutoMove && autoMoveSerial == move)
                StopAutoMove(true);
        }
        else if (!UsesRigidbody() && track)
        {
            // heldIntensity is 1 while held and fades after release, ending at 0.01 or at either
            // end of the track. With a pointer-following track, the object keeps heading for the
            // last target at a speed that shrinks with it.
            if (isHeld)
                heldIntensity = 1;
            else if (heldIntensity > 0.01f && trackValue > 0 && trackValue < 1)
            {
                if (track->dragMovementCalculation == DragMovementCalculation::DragVector)
                    track->ApplyDragForce(heldIntensity * lastFrameForce, this);
                else if (track->dragMovementCalculation == DragMovementCalculation::CursorPosition && simulatedMass > 0)
                    track->ApplyAutoForce(lastFrameTotalPositionAlong,
                                          heldIntensity * speedFactor * 0.02f / simulatedMass, this, false);
                // With a simulated mass of 2 and a frame of 0.02 seconds, the intensity falls by 4
                // percent per frame, from 1 to 0.96. A larger mass fades faster.
                heldIntensity = Math::Lerp(heldIntensity, 0, Time::DeltaTime() * simulatedMass);
            }
        }
    }

    if (onTrack && track && collideSound && collideSoundClip && !track->UsesEndColliders())
    {
        // The sound is armed only between 0.03 and 0.97, so trembling at an end does not repeat
        // it. Going from 0 to 0.02 and back is silent, while going to 0.05 and back plays it once.
        if (trackValue > 0.03f && trackValue < 0.97f)
            canPlayCollideSound = true;
        else if (canPlayCollideSound && (Math::Approximately(trackValue, 0) ||
                                         (Math::Approximately(trackValue, 1) && !onlyPlayLowerCollisionSound)))
        {
            collideSound->Play(collideSoundClip, false, 0);
            canPlayCollideSound = false;
        }
    }
    else if (!onTrack && isHeld && dragMode == DragMode::RotateOnly && allowZooming && distanceToCamera > 0)
        LimitZoom();

    if (moveSoundClip && moveSound)
    {
        // On a track the loudness follows the change of trackValue since the last frame; elsewhere
        // it follows the speed of the body.
        if (onTrack && track)
            PlayMoveSound(track->GetMoveSoundIntensity(trackValue - lastFrameTrackValue));
        else if (_rigidbody)
            PlayMoveSound(Math::Magnitude(_rigidbody->Velocity()));
    }
    // Stored last, because the move sound above still needs the value of the previous frame.
    lastFrameTrackValue = trackValue;
}

// Dragging.

void Moveable_Drag::ApplyDragForce(Vector3 force, Vector3 mousePosition, float _distanceToCamera)
{
    distanceToCamera = _distanceToCamera;
    // The same pointer movement covers more of the world further from the camera, so the push
    // grows with distance: at 50 units it is unscaled, at 25 it is halved. maxSpeed caps the
    // result.
    Vector3 push = Math::ClampMagnitude(force * speedFactor * _distanceToCamera / 50.f, maxSpeed);
    const Ref<Transform> camera = CameraTransform();
    const Vector3 cameraForward = camera ? camera->Forward() : Math::forward;

    switch (dragMode)
    {
    case DragMode::LockToTrack:
    {
        if (!track)
            return;
        if (track->dragMovementCalculation == DragMovementCalculation::DragVector)
        {
            // Without a body nothing smooths the motion, so the push is blended with the previous
            // one. At a frame of 0.02 seconds it goes a fifth of the way to the new push.
            if (!UsesRigidbody())
                push = Math::Slerp(lastFrameForce, push, Time::DeltaTime() * 10);
            track->ApplyDragForce(push, this);
            lastFrameForce = push;
            if (!UsesRigidbody())
                RunInteraction(true);
            return;
        }
        // The offset from Grab is added, so the object keeps its place under the pointer instead
        // of jumping to it.
        float along = track->GetScreenPointProportionAlong(Vector2(mousePosition.x, mousePosition.y),
                                                           grabPositionRelative, this) +
                      screenToWorldOffset;
        // A pointer past either end locks the target, and one back inside unlocks it.
        if (track->preventEndToEndJumping)
        {
            const bool beyond = along >= 1 || along <= 0;
            if (endLocked && !beyond)
                endLocked = false;
            else if (!endLocked && beyond)
                endLocked = true;
        }
        // While locked, the last accepted value is used again: after 0.95, a reading of 1.05
        // leaves the target at 0.95. Looping tracks have no ends to hold at, so they ignore the
        // lock.
        if (!track->Loops() && endLocked)
            along = lastFrameTotalCursorPositionAlong;
        else
            lastFrameTotalCursorPositionAlong = along;
        // A pull against the permitted direction is dropped before the move list is run and before
        // the last target is changed.
        if ((dragTrackDirection == DragTrackDirection::ForwardOnly && along < GetPositionAlong()) ||
            (dragTrackDirection == DragTrackDirection::BackwardOnly && along > GetPositionAlong()))
            return;
        RunInteraction(true);
        lastFrameTotalPositionAlong = along;
        // The speed is inversely proportional to the simulated mass, so doubling the mass halves
        // it. Testing for zero also avoids a division by zero.
        const float speed = simulatedMass > 0 ? speedFactor * 0.02f / simulatedMass : instantSpeed;
        track->ApplyAutoForce(along, speed, this, false);
        return;
    }
    case DragMode::RotateOnly:
    {
        // The axis is at right angles to both the push and the view, so the side facing the camera
        // follows the pointer.
        const Vector3 torque = Math::Cross(push, cameraForward) /
                               RotationDenominator(GetGrabPosition(), GetTransform()->Position(), rotationFactor);
        // A body takes the torque directly; otherwise it is stored, and _FixedUpdate applies it.
        if (_rigidbody)
            _rigidbody->AddTorque(torque);
        else
            thisFrameTorque = torqueDampingLerp.Update(thisFrameTorque, torque, toruqeDamping);
        if (allowZooming)
            UpdateZoom();
        return;
    }
    case DragMode::MoveAlongPlane:
    {
        if (!_rigidbody)
            return;
        const Vector3 position = GetTransform()->Position();
        if (alignMovement == AlignDragMovement::AlignToPlane)
        {
            if (!plane)
            {
                OvixDebug::LogWarning("No alignment plane assigned to " + Name(), Ref<Object>(this));
                return;
            }
            // The second cross product is at right angles to the plane's up direction, so the
            // force lies within the plane whatever the angle of the camera. Without a plane there
            // is only the warning and no force.
            const Vector3 across = Math::Cross(push, cameraForward);
            _rigidbody->AddForceAtPosition(Math::Cross(across, plane->Up()), position + plane->Up() * grabDistance);
            return;
        }
        // The force acts at a point moved towards the camera by the grab distance, not at the
        // object's position, so it can turn the body as well as push it.
        _rigidbody->AddForceAtPosition(push, position - cameraForward * grabDistance);
        return;
    }
    }
}

void Moveable_Drag::Grab(Vector3 grabPosition)
{
    isHeld = true;
    if (grabPoint)
        grabPoint->SetPosition(grabPosition);
    // The offset is kept along the world axes and does not turn with the object.
    grabPositionRelative = grabPosition - GetTransform()->Position();
    grabDistance = Math::Magnitude(grabPositionRelative);

    if (dragMode == DragMode::LockToTrack && track)
    {
        // The player takes over where the object is now, without a jump to the target of the
        // automatic move.
        StopAutoMove(false);
        if (track->dragMovementCalculation == DragMovementCalculation::CursorPosition)
        {
            const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
            const Vector2 pointer = playerInput ? playerInput->GetMousePosition() : Vector2{};
            // With the object at 0.4 and the pointer reading 0.3, the offset is 0.1, so the first
            // drag asks for 0.4 and nothing jumps.
            screenToWorldOffset =
                trackValue - track->GetScreenPointProportionAlong(pointer, grabPositionRelative, this);
            endLocked = false;
            // Gives the end lock a value to hold if the pointer is already past an end at the
            // first drag.
            lastFrameTotalCursorPositionAlong = GetPositionAlong();
            if (track->Loops())
            {
                // Takes the short way across the seam of a loop. At 0.1 with the pointer reading
                // 0.9, the offset of -0.8 becomes 0.2, so the target is 1.1, the same place as
                // 0.1, and the object does not travel back round.
                if (trackValue < 0.5f && screenToWorldOffset < -0.5f)
                    screenToWorldOffset += 1;
                else if (trackValue > 0.5f && screenToWorldOffset > 0.5f)
                    screenToWorldOffset -= 1;
            }
        }
        if (track.As<DragTrack_Straight>())
            UpdateScrewVector();
        else if (track.As<DragTrack_Hinge>())
            _dragVector = grabPosition;
    }

    SetGravity(false);
    if (dragMode == DragMode::RotateOnly && _rigidbody)
        _rigidbody->SetVelocity({});
    // Raised last, so that listeners find the hold, the offsets and the gravity already set.
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnGrabMoveable(Ref<DragBase>(this));
}

void Moveable_Drag::LetGo(bool ignoreInteractions)
{
    lastFrameForce = {};
    // Each release lets the next arrival at a snap region announce itself again.
    canCallSnapEvents = true;
    SetGravity(true);
    if (dragMode == DragMode::RotateOnly && _rigidbody)
        _rigidbody->SetVelocity({});
    // The drop list runs before the track is told of the release, and it may change the track; the
    // test further down therefore uses the track as it is by then.
    if (!ignoreInteractions)
        RunInteraction(false);
    DragBase::LetGo(ignoreInteractions);
    if (dragMode == DragMode::LockToTrack && track)
        track->OnLetGo(this);
}

void Moveable_Drag::DrawGrabIcon()
{
    if (dragMode == DragMode::LockToTrack && track && track->IconIsStationary())
    {
        // The icon keeps the offset taken at the grab, so it follows the object's position but not
        // its turning.
        DrawGrabIconAt(GetTransform()->Position() + grabPositionRelative);
        return;
    }
    DragBase::DrawGrabIcon();
}

void Moveable_Drag::OnCollisionEnter(const Engine::Collision& collision)
{
    // An obstacle on a blocked layer ends the automatic move where the object stands, not at the
    // target. The ordinary collision handling follows in either case.
    if (activeAutoMove && collision.gameObject &&
        activeAutoMove->blockLayerMask.Contains(collision.gameObject->Layer()))
        StopAutoMove(false);
    BaseOnCollisionEnter(collision);
}

// Turns the grab offset by a quarter within the plane of the object's right and forward axes,
// which gives the direction the grabbed point takes as the object spins. A grab 1 unit to the
// right yields minus forward.
void Moveable_Drag::UpdateScrewVector()
{
    const Ref<Transform> transform = GetTransform();
    const Vector3 relative = GetGrabPosition() - transform->Position();
    _dragVector = transform->Right() * Math::Dot(relative, transform->Forward()) -
                  transform->Forward() * Math::Dot(relative, transform->Right());
}

// Tracks.

void Moveable_Drag::SnapToTrack(Ref<DragTrack> newTrack, float positionAlong)
{
    if (!newTrack)
        return;
    // Snapping again to the same track skips the disconnect and only connects and places the
    // object anew.
    if (track && track != newTrack)
        track->OnDisconnect(this);
    dragMode = DragMode::LockToTrack;
    // Stopped before the track is replaced, since the target of the move is a place on the old
    // one.
    StopAutoMove(false);
    track = newTrack;
    // Connected first, so that a straight track has its end colliders and a hinge its revolution limit.
    newTrack->Connect(this);
    newTrack->SetPositionAlong(positionAlong, this);
    if (_rigidbody && !_rigidbody->isKinematic)
    {
        _rigidbody->SetVelocity({});
        _rigidbody->SetAngularVelocity({});
    }
    // Tells a SetUpTrack still waiting for the end of the frame to leave this placement alone.
    placedSinceSetUp = true;
}

void Moveable_Drag::SnapToTrack(Ref<DragTrack> newTrack, int regionID)
{
    if (!newTrack)
        return;
    SnapToTrack(newTrack, newTrack->GetRegionPositionAlong(regionID));
}

float Moveable_Drag::GetPositionAlong() const
{
    // A hinge adds its whole turns, so a value of 0.25 after two revolutions gives 2.25.
    // ApplyDragForce needs this to compare directions past a full turn.
    if (dragMode == DragMode::LockToTrack && track && track.As<DragTrack_Hinge>())
        return trackValue + static_cast<float>(revolutions);
    return trackValue;
}

void Moveable_Drag::AutoMoveAlongTrack(float _targetTrackValue, float _targetTrackSpeed, bool removePlayerControl)
{
    // A snap ID of -1 stands for no region, so this kind of move raises no snap event.
    AutoMoveAlongTrack(_targetTrackValue, _targetTrackSpeed, removePlayerControl, LayerMask::Of(0), -1);
}

void Moveable_Drag::AutoMoveAlongTrack(float _targetTrackValue, float _targetTrackSpeed, bool removePlayerControl,
                                       LayerMask _blockLayerMask, int snapID)
{
    if (dragMode != DragMode::LockToTrack || !track)
    {
        OvixDebug::LogWarning("Cannot move " + Name() + " along a track, because no track has been assigned to it",
                              Ref<Object>(this));
        return;
    }
    // A move to a region leaves the flag as the last release or arrival left it, so a region that
    // was just announced is not announced again.
    if (snapID < 0)
        canCallSnapEvents = true;
    placedSinceSetUp = true;
    if (_targetTrackSpeed > 0)
    {
        // Only the hold is dropped. LetGo is not called, so the drop list does not run.
        if (removePlayerControl)
            isHeld = false;
        // A speed of 60 becomes 0.01 per physics step. A speed of zero or less skips this branch
        // and places the object at once.
        activeAutoMove =
            AutoMoveTrackData{_targetTrackValue, _targetTrackSpeed / autoSpeedDivisor, _blockLayerMask, snapID};
        // A new number for each move lets UpdateMovement tell a replacement from the move it was
        // checking, even when their targets are equal.
        ++autoMoveSerial;
        return;
    }
    activeAutoMove.reset();
    track->SetPositionAlong(_targetTrackValue, this);
}

void Moveable_Drag::StopAutoMove(bool snapToTarget)
{
    if (!activeAutoMove)
        return;
    lastFrameForce = {};
    // Read before the reset, which destroys the move that holds it.
    const float target = activeAutoMove->targetValue;
    activeAutoMove.reset();
    if (snapToTarget && track)
        track->SetPositionAlong(target, this);
    // Speed left over from the move would carry the body on past the place where it was stopped.
    if (_rigidbody && !_rigidbody->isKinematic)
    {
        _rigidbody->SetVelocity({});
        _rigidbody->SetAngularVelocity({});
    }
}

// The accurate answer is true for as long as a move is set. The loose one turns false once the
// object is within 0.01 of the target, and since it asks AutoMoveEnded, it can also set off the
// events of a snap region.
bool Moveable_Drag::IsAutoMoving(bool beAccurate)
{
    if (!activeAutoMove)
        return false;
    if (beAccurate)
        return true;
    return !AutoMoveEnded(false);
}

bool Moveable_Drag::AutoMoveEnded(bool beAccurate)
{
    if (!activeAutoMove || !track)
        return true;
    const AutoMoveTrackData move = *activeAutoMove;
    float position = trackValue;
    if (track->Loops())
    {
        // Measures the short way round a loop. With a target of 0.95 and a position of 0.05, the
        // position counts as 1.05, so the difference is 0.1 and not 0.9.
        if (move.targetValue - position > 0.5f)
            position += 1;
        else if (move.targetValue - position < -0.5f)
            position -= 1;
    }
    const float difference = std::fabs(move.targetValue - position);
    if (difference >= arrivalMargin)
        return false;
    if (canCallSnapEvents && move.snapID >= 0)
    {
        // Cleared before the list runs, so that neither the next frame nor a call from within the
        // list announces the region a second time.
        canCallSnapEvents = false;
        // The region is copied: its list may change the track's regions.
        if (const TrackSnapData* found = track->GetSnapData(move.snapID); found && found->IsEnabled())
        {
            const TrackSnapData region = *found;
            // Held apart from the track field, which the list may change, so that the event still
            // names the track the region belongs to.
            const Ref<DragTrack> snapTrack = track;
            region.RunSnapCutscene(snapTrack->actionListSource);
            if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
                eventManager->Call_OnDraggableSnap(Ref<DragBase>(this), snapTrack, region);
        }
    }
    // With a target of 0.5, the object at 0.495 has arrived for the loose test and the region's
    // events, but the move ends accurately only within 0.001, for example at 0.4995.
    return !beAccurate || difference < accurateMargin;
}

// World poses are kept, because local ones would follow the parent to its new place.
std::vector<Moveable_Drag::ChildTransformData> Moveable_Drag::GetChildTransforms() const
{
    std::vector<ChildTransformData> poses;
    for (const Ref<Transform>& child : GetTransform()->Children())
        if (child)
            poses.push_back({child->Position(), child->Rotation()});
    return poses;
}

void Moveable_Drag::SetChildTransforms(const std::vector<ChildTransformData>& childTransformData)
{
    const std::vector<Ref<Transform>>& children = GetTransform()->Children();
    // Stops at the shorter of the two lists, so a child added since the poses were taken is left
    // as it is.
    for (std::size_t i = 0; i < children.size() && i < childTransformData.size(); ++i)
    {
        if (!children[i])
            continue;
        children[i]->SetPosition(childTransformData[i].originalPosition);
        children[i]->SetRotation(childTransformData[i].originalRotation);
    }
}

void Moveable_Drag::SetGravity(bool value)
{
    // Changes nothing on a track, without a body or with noGravityWhenHeld off, so Grab and LetGo
    // can call it without testing the mode. The body then keeps its own gravity setting.
    if (dragMode != DragMode::LockToTrack && noGravityWhenHeld && _rigidbody)
        _rigidbody->useGravity = value;
}

void Moveable_Drag::RunInteraction(bool onMove)
{
    if (onMove)
        RunList(actionListSource, interactionOnMove, actionListAssetOnMove, moveParameterID, true);
    else
        RunList(actionListSource, interactionOnDrop, actionListAssetOnDrop, dropParameterID, false);
}

// Lists settings, not the state of a drag or an automatic move. The registered colliderRadius
// lasts only on an object without a SphereCollider, since Awake otherwise computes it again.
void Moveable_Drag::Describe(TypeBuilder<Moveable_Drag>& type)
{
    type.Base<DragBase>()
        .Field("dragMode", &Moveable_Drag::dragMode)
        .Field("track", &Moveable_Drag::track)
        .Field("dragTrackDirection", &Moveable_Drag::dragTrackDirection)
        .Field("retainOriginalTransform", &Moveable_Drag::retainOriginalTransform)
        .Field("setOnStart", &Moveable_Drag::setOnStart)
        .Field("trackValueOnStart", &Moveable_Drag::trackValueOnStart)
        .Field("applyGravity", &Moveable_Drag::applyGravity)
        .Field("actionListSource", &Moveable_Drag::actionListSource)
        .Field("interactionOnMove", &Moveable_Drag::interactionOnMove)
        .Field("interactionOnDrop", &Moveable_Drag::interactionOnDrop)
        .Field("actionListAssetOnMove", &Moveable_Drag::actionListAssetOnMove)
        .Field("actionListAssetOnDrop", &Moveable_Drag::actionListAssetOnDrop)
        .Field("moveParameterID", &Moveable_Drag::moveParameterID)
        .Field("dropParameterID", &Moveable_Drag::dropParameterID)
        .Field("alignMovement", &Moveable_Drag::alignMovement)
        .Field("plane", &Moveable_Drag::plane)
        .Field("noGravityWhenHeld", &Moveable_Drag::noGravityWhenHeld)
        .Field("moveWithRigidbody", &Moveable_Drag::moveWithRigidbody)
        .Field("simulatedMass", &Moveable_Drag::simulatedMass)
        .Field("colliderRadius", &Moveable_Drag::colliderRadius)
        .Field("toruqeDamping", &Moveable_Drag::toruqeDamping);
}
ENGINE_REGISTER(Moveable_Drag);

} // namespace Ovix
