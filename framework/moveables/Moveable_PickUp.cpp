/*
 * Carries a grabbed body on a breakable fixed joint whose kinematic anchor is led to the pointer.
 * Grab makes or reuses the joint and records the distance to the camera; after that LateUpdate
 * turns the pointer into a world target, and ApplyDragForce moves the anchor towards it and joins
 * the body. Update reads the throw, turn and zoom input; turning unhooks the body from the joint,
 * so that the drag force becomes torque. LetGo undoes the hold and can fling the body with its
 * smoothed movement, while a charged throw goes through ReleaseThrow, which pushes it away from
 * the camera.
 */
#include "framework/moveables/Moveable_PickUp.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/Interaction.h"
#include "framework/audio/Sound.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "framework/moveables/JointBreaker.h"

#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace Ovix
{

namespace
{

/// How fast the anchor glides to the pointer.
constexpr float anchorGlideSpeed = 10;
/// How fast the carrying movement that a release flings with follows the recent movement.
constexpr float flingSmoothing = 6;
// Turns the smoothed movement into the force of a release: for a movement of 2, a frame of 0.01 s
// and a fixed step of 0.02 s, LetGo adds 2 * 0.5 * 7 = 7.
constexpr float flingScale = 7;

} // namespace

void Moveable_PickUp::Awake()
{
    DragBase::Awake();
    // Only a warning, since the methods below test the body before they use it.
    if (!_rigidbody)
        OvixDebug::LogWarning("A Rigidbody component is required for " + Name(), Ref<Object>(this));
}

void Moveable_PickUp::Start()
{
    LimitCollisions();
    DragBase::Start();
}

void Moveable_PickUp::OnDestroy()
{
    // The whole joint object goes, with its anchor body and breaker, not just the joint component.
    // After UnsetFixedJoint there is no joint to reach it by, and nothing happens here.
    if (fixedJoint)
        Engine::Destroy(fixedJoint->GetGameObject());
    fixedJoint = {};
}

// The joint.

Vector3 Moveable_PickUp::FixedJointPosition() const
{
    // Without a joint this is the world origin, which can't be told from a real anchor there, so
    // test fixedJoint first where that matters, as UpdateFixedJoint does.
    return fixedJoint ? fixedJoint->GetTransform()->Position() : Vector3{};
}

void Moveable_PickUp::SetFixedJointPosition(Vector3 value)
{
    if (!fixedJoint || !fixedJointRigidbody)
        return;
    Vector3 anchor = value;
    if (_rigidbody)
    {
        // A wall between the object and the pointer stops the anchor; the ray passes over the object's own collider,
        // which it starts inside.
        const Vector3 from = _rigidbody->Position();
        Engine::RaycastHit hit;
        const float distance = Math::Distance(from, value);
        if (distance > 0 && Engine::Physics::Raycast(from, value - from, hit, distance) && hit.transform &&
            hit.transform->GetGameObject() != GetGameObject())
            anchor = hit.point;
    }
    fixedJointRigidbody->MovePosition(anchor);
}

void Moveable_PickUp::CreateFixedJoint()
{
    const Ref<GameObject> jointObject = GameObject::Create(Name() + " (Joint)", GetTransform());
    jointObject->GetTransform()->SetLocalPosition({});
    fixedJointRigidbody = jointObject->AddComponent<Engine::Rigidbody>([](Engine::Rigidbody& body) {
        body.constraints = Engine::RigidbodyConstraints::FreezeRotation;
        body.useGravity = false;
        // Kinematic, so that the anchor goes only where it is moved and the weight of the carried
        // body can't pull it down.
        body.isKinematic = true;
    });
    // One limit serves both force and torque. It is read when the joint is made, so a change to
    // breakForce reaches an existing joint only after that joint is replaced.
    const float limit = breakForce;
    fixedJoint = jointObject->AddComponent<Engine::FixedJoint>([limit](Engine::FixedJoint& joint) {
        joint.breakForce = limit;
        joint.breakTorque = limit;
    });
    jointObject->AddComponent<JointBreaker>();
}

void Moveable_PickUp::UnsetFixedJoint()
{
    // With the reference empty, the next Grab builds a new joint. Clearing isHeld stops the input
    // handling in Update and the pointer tracking in LateUpdate.
    fixedJoint = {};
    isHeld = false;
}

void Moveable_PickUp::Disconnect()
{
    // Only the link to the body is cut; the joint object stays for the next grab or for the end of
    // rotation mode.
    if (fixedJoint && fixedJoint->connectedBody)
        fixedJoint->connectedBody = {};
}

void Moveable_PickUp::UpdateFixedJoint()
{
    if (fixedJoint)
        SetFixedJointPosition(
            fixedJointLerp.Update(FixedJointPosition(), worldMousePosition - fixedJointOffset, anchorGlideSpeed));
    // Grab itself doesn't connect the body: this does, on the first drag step after a grab, and
    // again after rotation mode, which disconnects it. The anchor is moved first, and the joint
    // then holds the body at the offset it has when connected.
    if (fixedJoint && !inRotationMode && fixedJoint->connectedBody != _rigidbody)
        fixedJoint->connectedBody = _rigidbody;
}

// Grabbing.

void Moveable_PickUp::Grab(Vector3 grabPosition)
{
    inRotationMode = false;
    isChargingThrow = false;
    throwCharge = 0;
    if (!fixedJoint)
        CreateFixedJoint();
    // Placed at once: the pick-up is joined where it is grabbed.
    if (fixedJoint)
        fixedJoint->GetTransform()->SetPosition(grabPosition);
    SetFixedJointPosition(grabPosition);
    fixedJointOffset = {};
    deltaMovement = {};
    // Until the frame's late step reads the pointer, the anchor is led to where the object was grabbed, not to
    // where the last hold left off.
    worldMousePosition = grabPosition;
    if (_rigidbody)
    {
        // Motion from before the grab is dropped, so that it doesn't pull against the joint.
        _rigidbody->SetAngularVelocity({});
        _rigidbody->SetVelocity({});
    }
    const Ref<Transform> camera = CameraTransform();
    // This becomes the carrying distance that UpdateZoom changes and GetAlignedDistance reads.
    originalDistanceToCamera = camera ? Math::Distance(grabPosition, camera->Position()) : 0;
    if (autoSetConstraints && _rigidbody)
        _rigidbody->constraints = Engine::RigidbodyConstraints::FreezeRotation;
    DragBase::Grab(grabPosition);
    RunInteraction(true);
}

void Moveable_PickUp::LetGo(bool ignoreInteractions)
{
    // Rotation mode must end first: SetRotationMode turns gravity off and freezes rotation, and
    // the lines below set both again for a free body.
    if (inRotationMode)
        SetRotationMode(false);
    if (autoSetConstraints && _rigidbody)
        _rigidbody->constraints = Engine::RigidbodyConstraints::None;
    Disconnect();
    if (_rigidbody)
    {
        _rigidbody->drag = originalDrag;
        _rigidbody->angularDrag = originalAngularDrag;
        // A charged throw adds its own force in ReleaseThrow, so the fling is left out while one
        // is charging.
        if (!isChargingThrow && !ignoreInteractions)
            _rigidbody->AddForce(deltaMovement * (Time::DeltaTime() / Time::fixedDeltaTime) * flingScale);
        _rigidbody->useGravity = true;
    }
    DragBase::LetGo(ignoreInteractions);
    RunInteraction(false);
}

bool Moveable_PickUp::CanToggleCursor()
{
    if (isChargingThrow)
        return false;
    return !inRotationMode;
}

// Frames.

void Moveable_PickUp::Update()
{
    Moveable::Update();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    if (!isHeld || !playerInput)
        return;
    if (allowThrow)
    {
        if (playerInput->InputGetButton("ThrowMoveable"))
            ChargeThrow();
        else if (isChargingThrow)
            ReleaseThrow();
    }
    if (allowRotation)
    {
        // Holding the one button keeps rotation mode on, while the other button flips it. Both
        // ways of leaving the mode return early, so the zoom isn't changed in that frame.
        if (playerInput->InputGetButton("RotateMoveable"))
            SetRotationMode(true);
        else if (playerInput->InputGetButtonUp("RotateMoveable"))
        {
            SetRotationMode(false);
            return;
        }
        if (playerInput->InputGetButtonDown("RotateMoveableToggle"))
        {
            SetRotationMode(!inRotationMode);
            if (!inRotationMode)
                return;
        }
    }
    if (allowZooming)
        UpdateZoom();
}

void Moveable_PickUp::LateUpdate()
{
    if (!isHeld || inRotationMode)
        return;
    worldMousePosition = GetWorldMousePosition();
    // The gap the anchor still has to close, scaled up, is what the fling follows. A gap of 0.02
    // gives a target of 2, and in a frame of 1/60 s deltaMovement covers 6/60 of the way there, so
    // from rest it becomes 0.2. The clamp keeps a frame longer than 1/6 s from overshooting.
    const Vector3 target = (worldMousePosition - fixedJointOffset - FixedJointPosition()) * 100.f;
    deltaMovement += (target - deltaMovement) * Math::Clamp01(Time::DeltaTime() * flingSmoothing);
}

void Moveable_PickUp::UpdateMovement()
{
    DragBase::UpdateMovement();
    if (!_rigidbody || !moveSound || !moveSoundClip || inRotationMode)
        return;
    // The sliding sound needs contact: it follows the body's speed while something is touched and
    // stops once the body hangs free.
    if (numCollisions >= 1)
        PlayMoveSound(Math::Magnitude(_rigidbody->Velocity()));
    else if (moveSound->IsPlaying())
        moveSound->Stop();
}

void Moveable_PickUp::ApplyDragForce(Vector3 force, Vector3 /*_screenMousePosition*/, float _distanceToCamera)
{
    distanceToCamera = _distanceToCamera;
    // While carried, the object ignores the force and is led by the anchor alone; the force
    // matters only for turning.
    if (!inRotationMode)
    {
        UpdateFixedJoint();
        return;
    }
    if (!_rigidbody)
        return;
    const Ref<Transform> camera = CameraTransform();
    const Vector3 cameraForward = camera ? camera->Forward() : Math::forward;
    // The push scales with the body's own drag, so a body with no drag gets no torque here.
    const Vector3 push =
        Math::ClampMagnitude(force * speedFactor * _rigidbody->drag * distanceToCamera * Time::DeltaTime(), maxSpeed);
    // A grab point farther from the object's position turns it less, by the square root of the
    // distance: at 0.25 with a rotationFactor of 1, the divisor is 0.5 * 2.4 = 1.2. The lower
    // bound prevents a division by zero when the two points coincide.
    const float reach = std::max(
        std::sqrt(Math::Distance(GetGrabPosition(), GetTransform()->Position())) * 2.4f * rotationFactor, 1e-3f);
    _rigidbody->AddTorque(Math::Cross(push, cameraForward) / reach);
}

// Turning, throwing and zooming.

void Moveable_PickUp::SetRotationMode(bool on)
{
    // This part runs on every call, even when the mode doesn't change, so a held rotate button
    // stops the body's drift each frame. The cursor, joint and constraints below change only on a
    // real switch.
    if (_rigidbody)
    {
        _rigidbody->SetVelocity({});
        _rigidbody->useGravity = false;
    }
    if (inRotationMode != on)
    {
        const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
        if (on)
        {
            if (playerInput)
                playerInput->forceGameplayCursor = ForceGameplayCursor::KeepUnlocked;
            Disconnect();
            if (_rigidbody)
                _rigidbody->constraints = Engine::RigidbodyConstraints::None;
        }
        else
        {
            if (playerInput)
                playerInput->forceGameplayCursor = ForceGameplayCursor::None;
            if (_rigidbody)
                _rigidbody->constraints = Engine::RigidbodyConstraints::FreezeRotation;
            // The object stays where it was turned rather than jumping back to the pointer.
            if (!playerInput || !playerInput->GetInGameCursorState())
            {
                // UpdateFixedJoint aims at the pointer minus this offset. With the pointer at x =
                // 3 and the anchor at x = 1 the offset is 2, so the target is 1, where the anchor
                // already is.
                fixedJointOffset = GetWorldMousePosition() - FixedJointPosition();
                deltaMovement = {};
            }
        }
    }
    // Set last, because the test above compares it with the new mode.
    inRotationMode = on;
}

void Moveable_PickUp::ChargeThrow()
{
    if (!isChargingThrow)
    {
        // The first frame only starts the clock, so a button held for a single frame throws with a
        // charge of 0.
        isChargingThrow = true;
        chargeStartTime = Time::Elapsed();
        throwCharge = 0;
        return;
    }
    if (throwCharge < 1)
        throwCharge = chargeTime > 0 ? std::min((Time::Elapsed() - chargeStartTime) / chargeTime, 1.f) : 1;
}

void Moveable_PickUp::ReleaseThrow()
{
    // Called while isChargingThrow is still set, so LetGo frees the body without flinging it and
    // the force below isn't added to a fling.
    LetGo(false);
    if (!_rigidbody)
        return;
    _rigidbody->useGravity = true;
    _rigidbody->drag = originalDrag;
    _rigidbody->angularDrag = originalAngularDrag;
    const Ref<Transform> camera = CameraTransform();
    if (camera)
        _rigidbody->AddForce(Math::Normalized(GetTransform()->Position() - camera->Position()) * throwForce *
                             throwCharge);
}

void Moveable_PickUp::UpdateZoom()
{
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    if (!playerInput)
        return;
    const float zoom = playerInput->InputGetAxis("ZoomMoveable");
    // Zooming out past maxZoom or in past minZoom adds nothing. The clamp below also brings in a
    // distance that was outside the range when the object was grabbed.
    if (!((zoom < 0 && originalDistanceToCamera <= minZoom) || (zoom > 0 && originalDistanceToCamera >= maxZoom)))
        originalDistanceToCamera += Time::DeltaTime() * zoom * zoomSpeed / 10;
    originalDistanceToCamera = Math::Clamp(originalDistanceToCamera, minZoom, maxZoom);
}

Vector3 Moveable_PickUp::GetWorldMousePosition() const
{
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Ref<Engine::Camera> camera = VaraZirizev::CameraMain();
    if (!playerInput || !camera)
        return GetTransform()->Position();
    const Vector2 pointer = playerInput->GetMousePosition();
    const Vector3 screen(pointer.x, pointer.y, 0);
    // Charging draws the object towards the camera as a cue: at half charge and a pullbackDistance
    // of 0.6, the depth shrinks by 0.3.
    const float depth = GetAlignedDistance(screen) - throwCharge * pullbackDistance;
    return camera->ScreenToWorldPoint(Vector3(pointer.x, pointer.y, depth)) + Math::up * initialLift;
}

float Moveable_PickUp::GetAlignedDistance(Vector3 screenMousePosition) const
{
    const Ref<Engine::Camera> camera = VaraZirizev::CameraMain();
    if (!camera)
        return originalDistanceToCamera;
    const Ref<Transform> transform = camera->GetTransform();
    const Vector3 direction =
        camera->ScreenToWorldPoint(Vector3(screenMousePosition.x, screenMousePosition.y, 1)) - transform->Position();
    const float angle = Math::Angle(transform->Forward(), direction) * Math::degToRad;
    // Screen depth is measured along the camera's forward axis, not along the ray to the pointer.
    // For a distance of 2 and a pointer 30 degrees off the axis the depth is 1.73, which puts the
    // point 2 from the camera; without the cosine the object would recede towards the screen's
    // edges.
    return originalDistanceToCamera * std::cos(angle);
}

void Moveable_PickUp::OnCollisionEnter(const Engine::Collision& collision)
{
    BaseOnCollisionEnter(collision);
}

void Moveable_PickUp::RunInteraction(bool onGrab)
{
    if (onGrab)
        RunList(actionListSource, interactionOnGrab, actionListAssetOnGrab, moveParameterID, true);
    else
        RunList(actionListSource, interactionOnDrop, actionListAssetOnDrop, dropParameterID, false);
}

void Moveable_PickUp::Describe(TypeBuilder<Moveable_PickUp>& type)
{
    // Fields left out, such as throwCharge and inRotationMode, hold the state of one hold, and
    // Grab resets them.
    type.Base<DragBase>()
        .Field("allowRotation", &Moveable_PickUp::allowRotation)
        .Field("breakForce", &Moveable_PickUp::breakForce)
        .Field("allowThrow", &Moveable_PickUp::allowThrow)
        .Field("chargeTime", &Moveable_PickUp::chargeTime)
        .Field("pullbackDistance", &Moveable_PickUp::pullbackDistance)
        .Field("throwForce", &Moveable_PickUp::throwForce)
        .Field("autoSetConstraints", &Moveable_PickUp::autoSetConstraints)
        .Field("actionListSource", &Moveable_PickUp::actionListSource)
        .Field("interactionOnGrab", &Moveable_PickUp::interactionOnGrab)
        .Field("interactionOnDrop", &Moveable_PickUp::interactionOnDrop)
        .Field("actionListAssetOnGrab", &Moveable_PickUp::actionListAssetOnGrab)
        .Field("actionListAssetOnDrop", &Moveable_PickUp::actionListAssetOnDrop)
        .Field("moveParameterID", &Moveable_PickUp::moveParameterID)
        .Field("dropParameterID", &Moveable_PickUp::dropParameterID)
        .Field("initialLift", &Moveable_PickUp::initialLift);
}
ENGINE_REGISTER(Moveable_PickUp);

} // namespace Ovix
