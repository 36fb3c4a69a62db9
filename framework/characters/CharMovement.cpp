// How the character moves: speed, physics and ground, walls, teleporting, and the sounds of walking and running.

#include "framework/characters/Char.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/characters/AnimEngine.h"
#include "framework/characters/Paths.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

#include <cmath>

namespace Ovix
{

namespace
{

/// The ground test reaches this far below a collider's bottom.
constexpr float groundCheckReach = 0.05f;

} // namespace

// When true, MoveUpdate leaves the position alone and RigidbodyMove carries the character with
// newVel instead. Retro pathfinding opts out while a path is being walked, because it steps the
// transform straight to the node.
bool Char::UsesRigidbody() const
{
    return _rigidbody && useRigidbodyForMovement && !followSortingMap && !(retroPathfinding && IsMovingAlongPath());
}

// The 2D counterpart of UsesRigidbody. Anti-glide mode opts out as well: there MoveUpdate steps
// the transform itself, in time with the sprite changes.
bool Char::UsesRigidbody2D() const
{
    return _rigidbody2D && useRigidbody2DForMovement && !antiGlideMode && !(retroPathfinding && IsMovingAlongPath());
}

// Sets gravity and constraints on the bodies from the character's state; the movement itself is in
// RigidbodyMove and MoveUpdate.
void Char::PhysicsUpdate()
{
    if (motionControl != MotionControl::Automatic)
        return;
    // A path with affectY steers the height itself, so gravity would pull the character off it. A
    // Custom state counts once its speed has all but gone.
    const bool noGravity =
        ignoreGravity || (charState == CharState::Custom && moveSpeed < 0.01f) || (activePath && activePath->affectY);
    if (_rigidbody)
    {
        _rigidbody->useGravity = !noGravity;
        using Engine::RigidbodyConstraints;
        // Jumping is ruled out because FreezeAll holds the position too and would hang the body in
        // mid-air.
        const bool still = !isJumping && (charState == CharState::Idle || charState == CharState::Custom);
        // Without the idle freeze, position axes already frozen on the body are kept and just the
        // rotation freeze is added, so a body locked to a plane stays locked.
        if (freezeRigidbodyWhenIdle)
            _rigidbody->constraints = still ? RigidbodyConstraints::FreezeAll : RigidbodyConstraints::FreezeRotation;
        else
            _rigidbody->constraints = static_cast<RigidbodyConstraints>(
                (static_cast<int>(_rigidbody->constraints) & static_cast<int>(RigidbodyConstraints::FreezePosition)) |
                static_cast<int>(RigidbodyConstraints::FreezeRotation));
    }
    // The scale goes back to the stored original rather than to 1, so a body set up with its own
    // gravity scale keeps it.
    if (_rigidbody2D)
        _rigidbody2D->gravityScale = noGravity ? 0 : originalGravityScale;
}

// Applies the newVel that MoveUpdate worked out. Bodies that are not dynamic are moved by
// position, dynamic ones by a force that closes the gap between their present velocity and the
// wanted one.
void Char::RigidbodyMove()
{
    if (motionControl != MotionControl::Automatic || GetRootMotionType() != RootMotionType::None)
        return;
    // Inside a fixed step, the step; 0 while the game is paused, when nothing moves.
    const float frame = Time::DeltaTime();
    // The forces below divide by the frame time, so zero has to be turned away here.
    if (frame <= 0)
        return;
    if (UsesRigidbody())
    {
        if (_rigidbody->isKinematic)
            _rigidbody->MovePosition(_rigidbody->GetTransform()->Position() + newVel * frame);
        else
        {
            const Vector3 velocity = _rigidbody->Velocity();
            // The body's own vertical speed is added to the wanted velocity, so with newVel.y at 0
            // the force has no vertical part and falling is left to gravity.
            const Vector3 wanted = newVel + Vector3(0, velocity.y, 0);
            // Mass times velocity gap over the frame time closes the whole gap in one step. The
            // last factor scales that by the fixed step: it is 1 at 0.02, while at 0.01 half the
            // gap is closed per step, so the pull is equally firm per force whatever the step
            // length.
            _rigidbody->AddForce((wanted - velocity) * _rigidbody->mass / frame * Time::fixedDeltaTime / 0.02f);
        }
    }
    else if (UsesRigidbody2D())
    {
        // In 2D both axes belong to the walk, so the vertical speed is driven to newVel as well,
        // unlike the 3D branch above.
        if (!_rigidbody2D->IsDynamic())
            _rigidbody2D->MovePosition(_rigidbody2D->Position() + Vector2(newVel) * frame);
        else
            _rigidbody2D->AddForce((Vector2(newVel) - _rigidbody2D->velocity) * _rigidbody2D->mass / frame *
                                   Time::fixedDeltaTime / 0.02f);
    }
}

// Derives where UpdateWallReduction starts its ray: wallRayOrigin is an offset from the
// character's position, wallRayForward the distance from there to the collider's front edge. With
// none of these colliders, both fields keep their values.
void Char::SetWallRayFromCollider()
{
    // A character controller is a capsule too.
    if (capsuleCollider)
    {
        wallRayOrigin = capsuleCollider->center;
        wallRayForward = capsuleCollider->radius;
    }
    else if (const Ref<Engine::CircleCollider2D> circle = GetComponent<Engine::CircleCollider2D>())
    {
        wallRayOrigin = Vector3(circle->Offset(), 0);
        wallRayForward = circle->Radius();
    }
    else if (const Ref<Engine::Collider2D> collider = GetComponent<Engine::Collider2D>())
    {
        // Bounds are in world space, so the position is taken off to get an offset like those of
        // the other two branches.
        const Bounds bounds = collider->GetBounds();
        wallRayOrigin = bounds.center - GetTransform()->Position();
        wallRayForward = bounds.extents.x;
    }
}

// Looks for a wall ahead on wallLayer and eases wallReductionFactor towards the share of
// wallDistance that is free. With a wallDistance of 0.5 and a hit at 0.2, the target is 0.4; with
// nothing in reach it is 1. GetMoveSpeed and MoveUpdate multiply speed by the factor.
void Char::UpdateWallReduction()
{
    const Vector3 forward = TransformForward();
    // Starting at the front edge makes the hit distance the gap left in front of the collider, not
    // the distance from its centre.
    const Vector3 origin = GetTransform()->Position() + wallRayOrigin + forward * wallRayForward;
    const LayerMask mask = LayerMask::Of(Engine::Layers::NameToLayer(wallLayer));
    float target = 1;
    if (SceneSettings::IsEngine2D())
    {
        // The facing (x, 0, z) is a direction on screen of (x, z).
        const Vector2 direction = Math::Normalized(Vector2(forward.x, forward.z));
        const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(Vector2(origin), direction, wallDistance, mask);
        // The ray starts on the character's own collider, so a hit on its own object must not
        // count as a wall.
        if (hit && hit.collider->GetGameObject() != GetGameObject())
            target = hit.distance / wallDistance;
    }
    else if (Engine::PhysicsWorld::IfCreated())
    {
        // Only once the scene has 3D colliders: a query alone would start the 3D physics.
        Engine::RaycastHit hit;
        if (Engine::Physics::Raycast(origin, forward, hit, wallDistance, mask) &&
            hit.collider->GetGameObject() != GetGameObject())
            target = hit.distance / wallDistance;
    }
    // Easing keeps the speed from jumping when a wall enters or leaves the ray.
    wallReductionFactor = wallLerp.Update(wallReductionFactor, target, 10);
}

// Can be called repeatedly: a clip that is already playing is left to finish, and as it is not
// looped, each start raises one footstep event. Changing between walking and running swaps the
// clip at once.
void Char::PlayStandardSounds()
{
    if (!audioSource)
        return;
    // A character who runs without a run sound falls back to the walk sound.
    const Ref<Engine::AudioClip> clip = isRunning && runSound ? runSound : walkSound;
    // The ground test stands last because it may query the physics; it is skipped while the right
    // clip is still playing.
    if (!clip || (audioSource->IsPlaying() && audioSource->Clip() == clip) || !IsGrounded())
        return;
    audioSource->SetClip(clip);
    audioSource->loop = false;
    audioSource->Play();
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnPlayFootstepSound(Ref<Char>(this), {}, clip == walkSound, audioSource, clip);
}

void Char::StopStandardSounds()
{
    if (!audioSource || !audioSource->IsPlaying())
        return;
    // The source may be playing something other than footsteps, and such a clip is left to go on.
    if ((runSound && audioSource->Clip() == runSound) || (walkSound && audioSource->Clip() == walkSound))
        audioSource->Stop();
}

// Takes the first source that can answer: the character controller, then the enabled main
// collider, then the body's vertical speed, the jump flag of a sprite character, and in first
// person the first enabled solid capsule. Failing all of them the answer is false, with a warning
// if asked for.
bool Char::IsGrounded(bool reportError) const
{
    // Until animEngine exists, the chosen animationEngine tells whether the character is made of
    // sprites.
    const bool spriteBased = animEngine ? animEngine->isSpriteBased
                                        : animationEngine == AnimationEngine::SpritesStandard ||
                                              animationEngine == AnimationEngine::SpritesComplex ||
                                              animationEngine == AnimationEngine::SpriteSheetKit;
    if (_characterController)
        return _characterController->IsGrounded();
    if (_collider && _collider->Enabled())
        return TouchesGround(_collider);
    // The speed can only rule ground out. A slow body is not proof of standing, so the tests below
    // still decide.
    if (const Ref<Engine::Rigidbody> body = GetComponent<Engine::Rigidbody>())
        if (std::abs(body->Velocity().y) > 0.1f)
            return false;
    if (spriteBased)
        return !isJumping;
    if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        settings && settings->movementMethod == MovementMethod::FirstPerson)
        for (const Ref<Engine::CapsuleCollider>& capsule : capsuleColliders)
            if (capsule && capsule->Enabled() && !capsule->isTrigger)
                return TouchesGround(capsule);
    if (reportError)
        OvixDebug::LogWarning("Cannot determine if character '" + GetGameObject()->Name() +
                                  "' is grounded - consider adding a Capsule Collider component to them.",
                              Ref<Object>(this));
    return false;
}

// Reports whether a solid collider in groundCheckLayerMask, other than the character's own object
// and its children, overlaps a ball at the collider's foot.
bool Char::TouchesGround(Ref<Engine::Collider> collider) const
{
    // A ball at the collider's foot, reaching a little below it; the character's own colliders are not ground.
    const Bounds bounds = collider->GetBounds();
    // The radius is 0.9 of the half width, so walls touching the collider's side stay outside the
    // ball.
    const float radius = 0.45f * bounds.extents.x * 2;
    // For bounds centred at height 1 with extents of 0.3 across and 1 up, the radius is 0.27 and
    // the ball's centre lies at 0.22. Its lowest point is then -0.05, which is groundCheckReach
    // below the collider's bottom at 0.
    const Vector3 centre(bounds.center.x, bounds.center.y - bounds.extents.y + radius - groundCheckReach,
                         bounds.center.z);
    for (const Ref<Engine::Collider>& found :
         Engine::Physics::OverlapSphere(centre, radius, groundCheckLayerMask, Engine::QueryTriggerInteraction::Ignore))
        if (found && found->GetGameObject() != GetGameObject() && !found->GetTransform()->IsChildOf(GetTransform()))
            return true;
    return false;
}

// Moves moveSpeed on according to charState. MoveUpdate turns the result into a velocity, so this
// decides how fast the character starts and stops.
void Char::SpeedUpdate()
{
    // While a 2D shot is active the state is not consulted; the speed just eases towards its
    // target.
    if (activeCharacterAnimation2DShot)
    {
        moveSpeed = speedLerp.Update(moveSpeed, GetTargetSpeed(), acceleration);
        return;
    }
    switch (charState)
    {
    case CharState::Idle:
        // Idle stops dead. An infinite lastDist lets the next approach in AccurateAcc begin
        // without a false overshoot.
        if (moveSpeed > 0)
        {
            moveSpeed = 0;
            lastDist = Math::infinity;
        }
        isExactLerping = false;
        break;
    case CharState::Move:
        lastDist = Math::infinity;
        Accelerate();
        break;
    // Custom slows down like Decelerate, but Decelerate() leaves the Custom state in place when
    // the speed reaches 0.
    case CharState::Custom:
    case CharState::Decelerate: Decelerate(); break;
    }
}

// Speeds are counted in walking speeds, as MoveUpdate multiplies by walkSpeedScale later. With a
// walk scale of 2, a run scale of 6 and a moveDirection of length 1, running gives 3, and 3 times
// 2 is 6 again. With animatorIsOnRoot the scales are returned as they are.
float Char::GetTargetSpeed() const
{
    const float runFactor = runSpeedScale / walkSpeedScale;
    if (animatorIsOnRoot)
        return isRunning ? runSpeedScale : walkSpeedScale;
    if (activeCharacterAnimation2DShot)
        return isRunning ? runFactor : 1;
    const float length = Math::Magnitude(moveDirection);
    return isRunning ? length * runFactor : length;
}

void Char::Accelerate()
{
    // On the last stretch to an exact destination the character already slows down while still in
    // the Move state, but may not stop or snap yet.
    if (ExactDestinationApplies() && WillStopAtNextNode())
    {
        AccurateAcc(GetTargetSpeed(), false);
        return;
    }
    moveSpeed = speedLerp.Update(moveSpeed, GetTargetSpeed(), acceleration);
}

float Char::GetDeceleration() const
{
    // A deceleration of zero or less means that stopping uses the acceleration rate.
    return deceleration > 0 ? deceleration : acceleration;
}

// Slows down to a stop by one of three ways: at triple rate for the linear turning style, by
// homing in on the exact destination, or by plain easing to 0.
void Char::Decelerate()
{
    AnimEngine* engine = GetAnimEngine();
    if (engine && engine->turningStyle == TurningStyle::Linear)
        moveSpeed = speedLerp.Update(moveSpeed, 0, GetDeceleration() * 3);
    else if (ExactDestinationApplies() && !CanBeDirectControlled() && charState == CharState::Decelerate)
        AccurateAcc(moveSpeed, true);
    else
    {
        ResetExactDestination();
        moveSpeed = speedLerp.Update(moveSpeed, 0, GetDeceleration());
    }
    // Turning Idle here is what ends a normal deceleration. A Custom state belongs to whoever set
    // it and stays.
    if (moveSpeed <= 0)
    {
        moveSpeed = 0;
        if (charState != CharState::Custom)
            charState = CharState::Idle;
    }
}

// Exact arrival needs automatic motion without retro pathfinding, the experimentalAccuracy setting
// with a destinationAccuracy of at least 1, and a destination other than the default, which stands
// for none. A player who moves straight to the cursor is left out.
bool Char::ExactDestinationApplies() const
{
    if (retroPathfinding || motionControl != MotionControl::Automatic)
        return false;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !settings->experimentalAccuracy || settings->destinationAccuracy < 1)
        return false;
    if (IsPlayer() && settings->movementMethod == MovementMethod::StraightToCursor)
        return false;
    return !Math::Approximately(exactDestination, defaultExactDestination);
}

// Brings the character to exactDestination by scaling the speed down with the remaining distance
// d. With canStop it may also pull the position in directly and end in Idle; without it just the
// speed changes.
void Char::AccurateAcc(float targetSpeed, bool canStop)
{
    if (isTurningBeforeWalking)
        return;
    const float runFactor = isRunning ? runSpeedScale / walkSpeedScale : 1;
    const Vector3 position = GetTransform()->Position();
    Vector3 destination = exactDestination;
    // The axis that walking does not cover is levelled out, so a difference in depth or height
    // does not keep d above 0.
    if (SceneSettings::IsEngine2D())
        destination.z = position.z;
    else
        destination.y = position.y;
    const float d = Math::Distance(position, destination);
    if (canStop && d <= 0)
    {
        GetTransform()->SetPosition(destination);
        charState = CharState::Idle;
        moveSpeed = 0;
        isExactLerping = false;
        ResetExactDestination();
        return;
    }
    // The distance at which slowing starts. Walking with a deceleration of 6 gives 0.5; running at
    // twice the walking speed gives 1.
    const float slowDown = 3 * runFactor / GetDeceleration();
    // In the last quarter of that distance (below 0.125 of the 0.5), or once d has grown since the
    // last call and the character has overshot, the position itself is eased to the destination.
    // GetMoveSpeed reports 0 meanwhile.
    if (canStop && (d < slowDown * 0.25f || d > lastDist))
    {
        isExactLerping = true;
        GetTransform()->SetPosition(exactPositionLerp.Update(position, destination, GetDeceleration()));
    }
    else
        isExactLerping = false;
    // SpeedUpdate sets lastDist to infinity in the Move state, so this holds throughout an
    // ordinary approach. After an overshoot the speed is left as it is.
    if (d < lastDist)
    {
        float f = 1;
        if (d < slowDown)
        {
            // At d = 0.25 with a slowing distance of 0.5, the target speed is halved. Running ends
            // here too, so the next call measures with the shorter walking distance.
            f = d / slowDown;
            isRunning = false;
        }
        const float rate = canStop && deceleration > 0 ? deceleration : acceleration;
        moveSpeed = speedLerp.Update(moveSpeed, targetSpeed * f, rate);
    }
    if (canStop)
    {
        // The direction keeps its length, so in MoveUpdate the velocity shrinks with the remaining
        // distance as well.
        moveDirection = destination - position;
        lastDist = d;
    }
}

// The squared cosine between the facing and the way to the target node: 1 when facing it, 0.25 at
// 60 degrees, 0 at a right angle. A character who still has to turn thus hardly moves sideways.
// Without a path there is no reduction.
float Char::NonFacingReduction() const
{
    if (!activePath)
        return 1;
    Vector3 direction = GetTargetPosition() - GetTransform()->Position();
    // Facing lies in the x-z plane, so the screen's y becomes z before the two are compared.
    if (SceneSettings::IsEngine2D())
        direction = Vector3(direction.x, 0, direction.y);
    const float dot = Math::Dot(TransformForward(), Math::Normalized(direction));
    return Math::Clamp01(dot * dot);
}

// Gives the speed with its reductions, negative when reversing. Asking with reduceNonFacing also
// moves nonFacingFactor on by one easing step, so the number of calls affects the result.
float Char::GetMoveSpeed(bool reduceNonFacing)
{
    // AccurateAcc is pulling the position in itself at this point, so the character counts as
    // standing.
    if (isExactLerping && charState == CharState::Decelerate)
        return 0;
    if (isReversing)
        return -moveSpeed * reverseSpeedFactor;
    float speed = moveSpeed;
    if (reduceNonFacing)
    {
        nonFacingFactor = nonFacingLerp.Update(nonFacingFactor, NonFacingReduction(), 10);
        speed *= nonFacingFactor;
    }
    if (doWallReduction)
        speed *= wallReductionFactor;
    return speed;
}

// Builds newVel from direction, speed and reductions, then moves a character that no rigidbody
// carries, and finally turns it. For rigidbodies the work ends with newVel, which RigidbodyMove
// applies.
void Char::MoveUpdate()
{
    AnimEngine* engine = GetAnimEngine();
    if (!engine || motionControl != MotionControl::Automatic)
    {
        Turn(false);
        ApplyTurn(false);
        return;
    }
    const RootMotionType rootMotion = GetRootMotionType();
    const Ref<Engine::CharacterController> controller =
        _characterController && _characterController->IsActiveAndEnabled() ? _characterController
                                                                           : Ref<Engine::CharacterController>{};
    // RigidbodyMove goes on reading newVel, so a leftover value would keep pushing a character who
    // has stopped.
    if (Math::Approximately(moveSpeed, 0))
        newVel = Math::zero;
    if (rootMotion == RootMotionType::ThreeD || moveSpeed <= 0)
    {
        // Standing still, a controller off the ground still falls.
        if (controller && rootMotion != RootMotionType::ThreeD && !ignoreGravity && !controller->IsGrounded() &&
            Time::DeltaTime() > 0)
            controller->Move(Vector3(0, Engine::PhysicsWorld::gravity, 0) * Time::DeltaTime());
    }
    else
    {
        newVel = moveDirection * moveSpeed * walkSpeedScale * sortingMapScale;
        if (isReversing)
            newVel *= reverseSpeedFactor;
        const bool is2D = SceneSettings::IsEngine2D();
        const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
        if (SceneSettings::IsTopDown() || is2D)
        {
            // Walking in 2D leaves the depth alone.
            if (is2D)
                newVel.z = 0;
            const float v = sceneSettings ? sceneSettings->GetVerticalReductionFactor() : 1;
            // The share of the movement that points up the screen, or into the scene when
            // top-down: 0 for sideways, 1 for straight up or down.
            const float a = Math::SqrMagnitude(newVel) > 0
                                ? std::abs(Math::Dot(Math::Normalized(newVel), is2D ? Math::up : Math::forward))
                                : 0;
            // Blends from full speed sideways to v vertically. With v = 0.5, straight up gives 0.5
            // and a diagonal (a about 0.71) gives about 0.65.
            newVel *= 1 - a + a * v;
        }
        else
        {
            newVel *= NonFacingReduction();
            // With wallReductionOnlyParameter the wall slows the figure from GetMoveSpeed but not
            // the actual movement.
            if (doWallReduction && !wallReductionOnlyParameter)
                newVel *= wallReductionFactor;
        }
        if (rootMotion == RootMotionType::TwoD)
        {
            if (spriteDirection == "L" || spriteDirection == "R")
                newVel.x = 0;
            else if (spriteDirection == "U" || spriteDirection == "D")
                newVel.y = 0;
            else
                newVel = Math::zero;
        }
        const float step = antiGlideMode ? Time::fixedDeltaTime : Time::DeltaTime();
        // SameSpriteAsLastMove must stay last: it records the new sprite, so calling it when
        // another condition forbids the step would use up the change without moving.
        if (!activeCharacterAnimation2DShot && step > 0 && !UsesRigidbody() && !UsesRigidbody2D() &&
            !SameSpriteAsLastMove())
        {
            if (controller)
                MoveController(*controller, step);
            else if (retroPathfinding && IsMovingAlongPath())
            {
                // Retro walking skips the gradual speed of moveSpeed and uses the full walk or run
                // scale. MoveTowards stops at the node, so a long step cannot overshoot it.
                const float speed = (isRunning ? runSpeedScale : walkSpeedScale) * sortingMapScale;
                const Vector3 position = GetTransform()->Position();
                const Vector3 toward = GetTargetPosition() - position;
                const float v = sceneSettings ? sceneSettings->GetVerticalReductionFactor() : 1;
                const float a = Math::SqrMagnitude(Vector2(toward)) > 0
                                    ? std::abs(Math::Dot(Math::Normalized(Vector2(toward)), Vector2(0, 1)))
                                    : 0;
                GetTransform()->SetPosition(
                    Math::MoveTowards(position, GetTargetPosition(), step * speed * (1 - a + a * v)));
            }
            else
                GetTransform()->SetPosition(GetTransform()->Position() + newVel * step);
            // The move came after the cameras' step, so the view would trail it by a frame.
            if (antiGlideMode)
                if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
                    if (const Ref<_Camera> attached = mainCamera->attachedCamera())
                        attached->_Update();
        }
    }
    Turn(false);
    ApplyTurn(false);
}

// Adds the vertical part to newVel and moves the controller. MoveUpdate rebuilds newVel before
// each call, so gravity acts as a steady falling speed and does not build up.
void Char::MoveController(Engine::CharacterController& controller, float step)
{
    if (!ignoreGravity)
    {
        if (!controller.IsGrounded())
            newVel.y += Engine::PhysicsWorld::gravity;
        else if (Time::DeltaTime() > 0)
            // Pressed down by a step's height, the capsule keeps to ground that falls away beneath it.
            newVel.y = -controller.stepOffset / Time::DeltaTime();
    }
    controller.Move(newVel * step);
}

// In anti-glide mode the character moves just when its sprite changes, so the feet do not slide
// under a held frame. Sprites are told apart by name, and a missing sprite counts as an empty
// name. Outside that mode the answer is false and movement is not held back.
bool Char::SameSpriteAsLastMove()
{
    if (!antiGlideMode || !spriteChild)
        return false;
    const Ref<Engine::SpriteRenderer> renderer = spriteChild->GetComponent<Engine::SpriteRenderer>();
    if (!renderer)
        return false;
    const std::string name = renderer->sprite ? renderer->sprite->Name() : std::string();
    if (name == currentSpriteName)
        return true;
    currentSpriteName = name;
    return false;
}

RootMotionType Char::GetRootMotionType() const
{
    // The engine's animators carry no root motion.
    return RootMotionType::None;
}

void Char::Teleport(Vector3 position, bool recalculateActivePathFind)
{
    // The position has to change first, as the route below is worked out from where the character
    // stands. The message goes out last, so its receivers find the new place and route.
    GetTransform()->SetPosition(position);
    if (recalculateActivePathFind)
        RecalculateActivePathfind();
    prevHeight = position.y;
    GetGameObject()->SendMessage("OnTeleport");
}

} // namespace Ovix
