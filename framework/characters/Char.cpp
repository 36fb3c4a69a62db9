#include "framework/characters/Char.h"
#include "framework/save/remember/RememberAnimator.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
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
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/audio/Sound.h"
#include "framework/audio/SoundType.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/characters/AnimEngine.h"
#include "framework/characters/FollowSortingMap.h"
#include "framework/characters/LipSyncTexture.h"
#include "framework/characters/NavigationEngine.h"
#include "framework/characters/NavigationManager.h"
#include "framework/characters/Paths.h"
#include "framework/characters/Player.h"
#include "framework/characters/Shapeable.h"
#include "framework/characters/SortingMap.h"
#include "framework/core/AdvGame.h"
#include "framework/core/AssetLoader.h"
#include "framework/core/ConstantID.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Speech.h"
#include "framework/interface/SpeechManager.h"
#include "framework/save/Serializer.h"

#include <cmath>

namespace Ovix
{

namespace
{

constexpr float degreesPerRadian = 57.29578f;

/// The expression ID that stands for none.
constexpr int noExpressionID = 99;
constexpr float radiansPerDegree = 0.01745329f;
/// Degrees: how far a head turns to the side, and up or down.
constexpr float maxSpriteHeadYaw = 100;
constexpr float maxHeadYaw = 70;
constexpr float maxHeadPitch = 50;
/// Degrees of yaw and pitch to one unit of the engines' head angles.
constexpr float headYawUnit = 60;
constexpr float headPitchUnit = 30;
/// Without a neck bone, the neck stands at this share of the collider's height.
constexpr float neckHeightShare = 0.8f;
/// Seconds over which a lone last mouth shape closes, and the mouth closes when a line stops.
constexpr float lastShapeTime = 0.2f;
constexpr float closeMouthTime = 0.1f;
/// The ground test reaches this far below a collider's bottom.
constexpr float groundCheckReach = 0.05f;

/// "L" and "R" swapped in a direction's suffix.
std::string Mirrored(std::string direction, char from, char to)
{
    if (const std::size_t at = direction.find(from); at != std::string::npos)
        direction[at] = to;
    return direction;
}

} // namespace

Char::Char() = default;
Char::~Char() = default;

void Char::Awake()
{
    newRotation = TransformRotation();
    isTalking = false;
    ResetExactDestination();
    _characterController = GetComponent<Engine::CharacterController>();
    _collider = GetComponent<Engine::Collider>();
    capsuleCollider = GetComponent<Engine::CapsuleCollider>();
    capsuleColliders = GetComponentsInChildren<Engine::CapsuleCollider>();
    SetWallRayFromCollider();
    ownPath = GetComponent<Paths>();
    if (!ownPath)
        ownPath = GetGameObject()->AddComponent<Paths>();
    // A sorting map scales the character from one, so its authored scale would be applied twice.
    if (GetComponentInChildren<FollowSortingMap>())
        GetTransform()->SetLocalScale(Vector3(1, 1, 1));
    originalScale = GetTransform()->LocalScale();
    charState = CharState::Idle;
    if (!shapeable)
        shapeable = GetComponentInChildren<Shapeable>();
    if (!lipSyncTexture)
        lipSyncTexture = GetComponentInChildren<LipSyncTexture>();
    // The speech sound is the character's own, beside its speech source; a sound child's is for its footsteps.
    if (!speechSound)
        speechSound = GetComponent<Sound>();
    ResetAnimationEngine();
    ResetBaseClips();
    ResetAnimator();
    if (animEngine && !(animEngine->isSpriteBased && GetRootMotionType() == RootMotionType::None))
        antiGlideMode = false;
    if (spriteChild && !Math::Approximately(spriteChild->LocalPosition(), Math::zero))
        OvixDebug::LogWarning("The sprite child of '" + GetGameObject()->Name() +
                                  "' is not positioned at (0,0,0) - is this correct?",
                              Ref<Object>(this));
    if (!followSortingMap && spriteChild)
        followSortingMap = spriteChild->GetGameObject()->GetComponent<FollowSortingMap>();
    if (!followSortingMap)
        followSortingMap = GetComponentInChildren<FollowSortingMap>();
    prevHeight = GetTransform()->Position().y;
    displayLineID = lineID;
    _rigidbody = GetComponent<Engine::Rigidbody>();
    if (!_rigidbody)
        _rigidbody2D = GetComponent<Engine::Rigidbody2D>();
    if (_rigidbody2D)
    {
        originalGravityScale = _rigidbody2D->gravityScale > 0 ? _rigidbody2D->gravityScale : 1;
        if (SceneSettings::IsEngine2D() && antiGlideMode)
        {
            _rigidbody2D->bodyType = Engine::RigidbodyType2D::Kinematic;
            _rigidbody2D = {};
            OvixDebug::LogWarning("The 2D physics body of " + GetGameObject()->Name() +
                                      " is disabled, since it conflicts with moving only when the sprite changes.",
                                  Ref<Object>(this));
        }
        else if (!SceneSettings::IsEngine2D())
            OvixDebug::LogWarning("The sprite-based character " + GetGameObject()->Name() +
                                      " moves in 3D and must not have a 2D physics body on its base.",
                                  Ref<Object>(this));
    }
    PhysicsUpdate();
    if (!speechAudioSource)
        speechAudioSource = GetComponent<Engine::AudioSource>();
    if (soundChild)
        audioSource = soundChild->GetComponent<Engine::AudioSource>();
    AdvGame::AssignMixerGroup(speechAudioSource, SoundType::Speech);
    AdvGame::AssignMixerGroup(audioSource, SoundType::SFX);
    if (spriteChild)
    {
        _spriteRenderer = spriteChild->GetGameObject()->GetComponent<Engine::SpriteRenderer>();
        InitSpriteChild();
    }
}

void Char::OnEnable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<Char>(this));
    ListenForIK();
    Listen(EventManager::OnManuallyTurnOvixOff, [this] { EndPath(); });
    Listen(EventManager::OnInitialiseScene, [this] { OnInitialiseScene(); });
}

void Char::OnDisable()
{
    animatorIKSubscription.End();
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Unregister(Ref<Char>(this));
}

void Char::Start()
{
    // Characters made after the state handler started register late; registering twice is harmless.
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<Char>(this));
    // Here rather than at wake-up, once the animation components beside the character are awake too.
    if (AnimEngine* engine = GetAnimEngine())
    {
        engine->TurnHead(Vector2(0, 0));
        engine->PlayIdle();
    }
}

bool Char::IsPlayer() const
{
    return dynamic_cast<const Player*>(this) != nullptr;
}

// --- Frame ---

void Char::_Update()
{
    BaseUpdate();
}

void Char::BaseUpdate()
{
    CalculateHeadTurn();
    UpdateWallReduction();
    const float y = GetTransform()->Position().y;
    heightChange = y - prevHeight;
    prevHeight = y;
    if (spriteChild && VaraZirizev::GetSettingsManager())
        PrepareSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsEngine2D());
    AnimUpdate();
    SpeedUpdate();
    PathUpdate();
    PhysicsUpdate();
    if (!antiGlideMode)
        MoveUpdate();
}

void Char::_LateUpdate()
{
    const bool hasSettings = VaraZirizev::GetSettingsManager() != nullptr;
    if (antiGlideMode)
    {
        MoveUpdate();
        if (spriteChild && hasSettings)
            PrepareSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsEngine2D());
    }
    if (spriteChild && hasSettings)
        UpdateSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsEngine2D());
    if (followSortingMap)
    {
        if (!lockScale)
            spriteScale = followSortingMap->GetLocalScale();
        if (spriteScale > 0)
            GetTransform()->SetLocalScale(originalScale * spriteScale);
        sortingMapScale = lockScale ? spriteScale : followSortingMap->GetLocalSpeed();
    }
}

void Char::_FixedUpdate()
{
    RigidbodyMove();
    ApplyTurn(true);
}

bool Char::UsesRigidbody() const
{
    return _rigidbody && useRigidbodyForMovement && !followSortingMap && !(retroPathfinding && IsMovingAlongPath());
}

bool Char::UsesRigidbody2D() const
{
    return _rigidbody2D && useRigidbody2DForMovement && !antiGlideMode && !(retroPathfinding && IsMovingAlongPath());
}

void Char::PhysicsUpdate()
{
    if (motionControl != MotionControl::Automatic)
        return;
    const bool noGravity =
        ignoreGravity || (charState == CharState::Custom && moveSpeed < 0.01f) || (activePath && activePath->affectY);
    if (_rigidbody)
    {
        _rigidbody->useGravity = !noGravity;
        using Engine::RigidbodyConstraints;
        const bool still = !isJumping && (charState == CharState::Idle || charState == CharState::Custom);
        if (freezeRigidbodyWhenIdle)
            _rigidbody->constraints = still ? RigidbodyConstraints::FreezeAll : RigidbodyConstraints::FreezeRotation;
        else
            _rigidbody->constraints = static_cast<RigidbodyConstraints>(
                (static_cast<int>(_rigidbody->constraints) & static_cast<int>(RigidbodyConstraints::FreezePosition)) |
                static_cast<int>(RigidbodyConstraints::FreezeRotation));
    }
    if (_rigidbody2D)
        _rigidbody2D->gravityScale = noGravity ? 0 : originalGravityScale;
}

void Char::RigidbodyMove()
{
    if (motionControl != MotionControl::Automatic || GetRootMotionType() != RootMotionType::None)
        return;
    // Inside a fixed step, the step; 0 while the game is paused, when nothing moves.
    const float frame = Time::DeltaTime();
    if (frame <= 0)
        return;
    if (UsesRigidbody())
    {
        if (_rigidbody->isKinematic)
            _rigidbody->MovePosition(_rigidbody->GetTransform()->Position() + newVel * frame);
        else
        {
            const Vector3 velocity = _rigidbody->Velocity();
            const Vector3 wanted = newVel + Vector3(0, velocity.y, 0);
            _rigidbody->AddForce((wanted - velocity) * _rigidbody->mass / frame * Time::fixedDeltaTime / 0.02f);
        }
    }
    else if (UsesRigidbody2D())
    {
        if (!_rigidbody2D->IsDynamic())
            _rigidbody2D->MovePosition(_rigidbody2D->Position() + Vector2(newVel) * frame);
        else
            _rigidbody2D->AddForce((Vector2(newVel) - _rigidbody2D->velocity) * _rigidbody2D->mass / frame *
                                   Time::fixedDeltaTime / 0.02f);
    }
}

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
        const Bounds bounds = collider->GetBounds();
        wallRayOrigin = bounds.center - GetTransform()->Position();
        wallRayForward = bounds.extents.x;
    }
}

void Char::UpdateWallReduction()
{
    const Vector3 forward = TransformForward();
    const Vector3 origin = GetTransform()->Position() + wallRayOrigin + forward * wallRayForward;
    const LayerMask mask = LayerMask::Of(Engine::Layers::NameToLayer(wallLayer));
    float target = 1;
    if (SceneSettings::IsEngine2D())
    {
        // The facing (x, 0, z) is a direction on screen of (x, z).
        const Vector2 direction = Math::Normalized(Vector2(forward.x, forward.z));
        const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(Vector2(origin), direction, wallDistance, mask);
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
    wallReductionFactor = wallLerp.Update(wallReductionFactor, target, 10);
}

void Char::PlayStandardSounds()
{
    if (!audioSource)
        return;
    const Ref<Engine::AudioClip> clip = isRunning && runSound ? runSound : walkSound;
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
    if ((runSound && audioSource->Clip() == runSound) || (walkSound && audioSource->Clip() == walkSound))
        audioSource->Stop();
}

bool Char::IsGrounded(bool reportError) const
{
    const bool spriteBased = animEngine ? animEngine->isSpriteBased
                                        : animationEngine == AnimationEngine::SpritesStandard ||
                                              animationEngine == AnimationEngine::SpritesComplex ||
                                              animationEngine == AnimationEngine::SpriteSheetKit;
    if (_characterController)
        return _characterController->IsGrounded();
    if (_collider && _collider->Enabled())
        return TouchesGround(_collider);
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

bool Char::TouchesGround(Ref<Engine::Collider> collider) const
{
    // A ball at the collider's foot, reaching a little below it; the character's own colliders are not ground.
    const Bounds bounds = collider->GetBounds();
    const float radius = 0.45f * bounds.extents.x * 2;
    const Vector3 centre(bounds.center.x, bounds.center.y - bounds.extents.y + radius - groundCheckReach,
                         bounds.center.z);
    for (const Ref<Engine::Collider>& found :
         Engine::Physics::OverlapSphere(centre, radius, groundCheckLayerMask, Engine::QueryTriggerInteraction::Ignore))
        if (found && found->GetGameObject() != GetGameObject() && !found->GetTransform()->IsChildOf(GetTransform()))
            return true;
    return false;
}

void Char::OnEnterTimeline(Ref<Engine::Director> director, int trackIndex)
{
    isUnderTimelineControl = true;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnCharacterTimeline(Ref<Char>(this), director, trackIndex, true);
}

void Char::OnExitTimeline(Ref<Engine::Director> director, int trackIndex)
{
    isUnderTimelineControl = false;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnCharacterTimeline(Ref<Char>(this), director, trackIndex, false);
}

void Char::AnimUpdate()
{
    AnimEngine* engine = GetAnimEngine();
    if (!engine)
        return;
    if (isTalking)
        ProcessLipSync();
    if (std::abs(actualHeadAngles.x - targetHeadAngles.x) >= 0.1f ||
        std::abs(actualHeadAngles.y - targetHeadAngles.y) >= 0.1f || engine->updateHeadAlways)
        AnimateHeadTurn();
    if (activeCharacterAnimation2DShot)
        return;
    if (isJumping)
    {
        engine->PlayJump();
        StopStandardSounds();
    }
    else if (charState == CharState::Move)
    {
        if (isRunning)
            engine->PlayRun();
        else
            engine->PlayWalk();
        PlayStandardSounds();
    }
    else if (charState == CharState::Idle || charState == CharState::Decelerate)
    {
        if (IsTurning())
        {
            if (turnFloat >= 0)
                engine->PlayTurnRight();
            else
                engine->PlayTurnLeft();
        }
        else if (isTalking &&
                 (talkingAnimation == TalkingAnimation::Standard || animationEngine == AnimationEngine::Custom))
            engine->PlayTalk();
        else
            engine->PlayIdle();
        StopStandardSounds();
    }
    else
        StopStandardSounds();
    engine->PlayVertical();
    if (engine->IKEnabled())
    {
        if (leftHandIKController.isControlling)
            leftHandIKController.Update();
        if (rightHandIKController.isControlling)
            rightHandIKController.Update();
    }
}

// --- Head ---

void Char::CalculateHeadTurn()
{
    if (headFacing != HeadFacing::None && headTurnTarget)
    {
        headTurnWeight = headTurnWeightLerp.Update(headTurnWeight, 1, headTurnSpeed);
        targetHeadAngles = HeadAnglesToTarget();
        return;
    }
    targetHeadAngles = targetHeadAnglesLerp.Update(targetHeadAngles, Vector2(0, 0), headTurnSpeed);
    headTurnWeight = headTurnWeightLerp.Update(headTurnWeight, 0, headTurnSpeed);
}

Vector2 Char::HeadAnglesToTarget() const
{
    if (!headTurnTarget)
        return Vector2(0, 0);
    const bool is2D = SceneSettings::IsEngine2D();
    // 2D characters face within the ground plane too, screen up being their z.
    const auto flat = [is2D](Vector3 v) { return is2D ? Vector3(v.x, v.z, v.y) : v; };
    const Vector3 point = headTurnTarget->Position() + headTurnTargetOffset;
    const Vector3 toPoint = flat(point - GetTransform()->Position());
    const Vector3 direction(toPoint.x, 0, toPoint.z);
    if (Math::SqrMagnitude(direction) <= 0)
        return Vector2(0, 0);
    const Vector3 forward = TransformForward();

    const AnimEngine* engine = animEngine.get();
    const float maxYaw = engine && engine->isSpriteBased ? maxSpriteHeadYaw : maxHeadYaw;
    float yaw = std::min(Math::Angle(forward, direction), maxYaw);
    if (Math::Cross(forward, direction).y < 0)
        yaw = -yaw;

    const Vector3 fromNeck = flat(point - NeckPosition());
    float pitch = std::min(Math::Angle(direction, fromNeck), maxHeadPitch);
    if (fromNeck.y < 0)
        pitch = -pitch;

    if (ikHeadTurning)
        return Vector2(yaw, pitch);
    const float facing = 0.5f * Math::Dot(forward, Math::Normalized(direction)) + 0.5f;
    return Vector2(yaw / headYawUnit, pitch * facing / headPitchUnit);
}

Vector3 Char::NeckPosition() const
{
    if (neckBone)
        return neckBone->Position();
    const float height = capsuleCollider ? capsuleCollider->height : 0.f;
    return GetTransform()->Position() + Math::up * (neckHeightShare * height * GetTransform()->LocalScale().y);
}

void Char::AnimateHeadTurn()
{
    AnimEngine* engine = GetAnimEngine();
    if (engine && !ikHeadTurning)
        engine->TurnHead(actualHeadAngles);
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const bool resting = Math::Approximately(headTurnWeight, 0) && stateHandler && stateHandler->IsInGameplay();
    actualHeadAngles =
        actualHeadAnglesLerp.Update(actualHeadAngles, targetHeadAngles, headTurnSpeed * (resting ? 0.75f : 1.25f));
}

void Char::SnapHeadMovement()
{
    headTurnWeight = headFacing != HeadFacing::None && headTurnTarget ? 1.f : 0.f;
    actualHeadAngles = targetHeadAngles;
    AnimateHeadTurn();
}

void Char::SetTimelineHeadTurnOverride(Ref<Transform> target, Vector3 offset, float weight)
{
    if (!target)
    {
        ReleaseTimelineHeadTurnOverride();
        return;
    }
    if (!ikHeadTurning)
    {
        OvixDebug::LogWarning("Character " + GetName() +
                                  " will not be able to respond to the head-turning Timeline track because they do "
                                  "not have IK head-turning enabled.",
                              GetGameObject());
        return;
    }
    const bool changed = target != timelineHeadTurnTarget;
    timelineHeadTurnOverride = true;
    timelineHeadTurnTarget = target;
    timelineHeadTurnTargetOffset = offset;
    timelineHeadTurnWeight = weight;
    if (changed)
        if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
            events->Call_OnSetHeadTurnTarget(Ref<Char>(this), target, offset, false);
}

void Char::ReleaseTimelineHeadTurnOverride()
{
    if (!timelineHeadTurnOverride)
        return;
    timelineHeadTurnOverride = false;
    timelineHeadTurnTarget = {};
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnClearHeadTurnTarget(Ref<Char>(this), false);
}

void Char::ListenForIK()
{
    animatorIKSubscription.End();
    if (const Ref<Engine::Animator> animator = GetAnimator())
        animatorIKSubscription = animator->OnAnimatorIK.Subscribe(this, [this] { OnAnimatorIK(); });
}

void Char::OnAnimatorIK()
{
    const AnimEngine* engine = animEngine.get();
    const Ref<Engine::Animator> animator = GetAnimator();
    if (!engine || !engine->IKEnabled() || !animator)
        return;
    if (timelineHeadTurnOverride && timelineHeadTurnTarget)
    {
        animator->SetLookAtPosition(timelineHeadTurnTarget->Position() +
                                    timelineHeadTurnTarget->Rotation() * timelineHeadTurnTargetOffset);
        animator->SetLookAtWeight(timelineHeadTurnWeight, bodyIKTurnFactor, headIKTurnFactor, eyesIKTurnFactor);
    }
    else if (ikHeadTurning)
    {
        const float yaw = actualHeadAngles.x * radiansPerDegree;
        const Vector3 turned = TransformForward() * std::cos(yaw) + TransformRight() * std::sin(yaw);
        animator->SetLookAtPosition(NeckPosition() + turned +
                                    Math::up * std::tan(actualHeadAngles.y * radiansPerDegree));
        animator->SetLookAtWeight(headTurnWeight, bodyIKTurnFactor, headIKTurnFactor, eyesIKTurnFactor);
    }
    leftHandIKController.OnAnimatorIK(*animator, Engine::AvatarIKGoal::LeftHand);
    rightHandIKController.OnAnimatorIK(*animator, Engine::AvatarIKGoal::RightHand);
}

// --- Speed ---

void Char::SpeedUpdate()
{
    if (activeCharacterAnimation2DShot)
    {
        moveSpeed = speedLerp.Update(moveSpeed, GetTargetSpeed(), acceleration);
        return;
    }
    switch (charState)
    {
    case CharState::Idle:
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
    case CharState::Custom:
    case CharState::Decelerate: Decelerate(); break;
    }
}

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
    if (ExactDestinationApplies() && WillStopAtNextNode())
    {
        AccurateAcc(GetTargetSpeed(), false);
        return;
    }
    moveSpeed = speedLerp.Update(moveSpeed, GetTargetSpeed(), acceleration);
}

float Char::GetDeceleration() const
{
    return deceleration > 0 ? deceleration : acceleration;
}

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
    if (moveSpeed <= 0)
    {
        moveSpeed = 0;
        if (charState != CharState::Custom)
            charState = CharState::Idle;
    }
}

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

void Char::AccurateAcc(float targetSpeed, bool canStop)
{
    if (isTurningBeforeWalking)
        return;
    const float runFactor = isRunning ? runSpeedScale / walkSpeedScale : 1;
    const Vector3 position = GetTransform()->Position();
    Vector3 destination = exactDestination;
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
    const float slowDown = 3 * runFactor / GetDeceleration();
    if (canStop && (d < slowDown * 0.25f || d > lastDist))
    {
        isExactLerping = true;
        GetTransform()->SetPosition(exactPositionLerp.Update(position, destination, GetDeceleration()));
    }
    else
        isExactLerping = false;
    if (d < lastDist)
    {
        float f = 1;
        if (d < slowDown)
        {
            f = d / slowDown;
            isRunning = false;
        }
        const float rate = canStop && deceleration > 0 ? deceleration : acceleration;
        moveSpeed = speedLerp.Update(moveSpeed, targetSpeed * f, rate);
    }
    if (canStop)
    {
        moveDirection = destination - position;
        lastDist = d;
    }
}

float Char::NonFacingReduction() const
{
    if (!activePath)
        return 1;
    Vector3 direction = GetTargetPosition() - GetTransform()->Position();
    if (SceneSettings::IsEngine2D())
        direction = Vector3(direction.x, 0, direction.y);
    const float dot = Math::Dot(TransformForward(), Math::Normalized(direction));
    return Math::Clamp01(dot * dot);
}

float Char::GetMoveSpeed(bool reduceNonFacing)
{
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

// --- Paths ---

void Char::PathUpdate()
{
    if (!activePath || activePath->nodes.empty())
        return;

    if (pausePath)
    {
        if (nodeCutscene || nodeActionListAsset)
        {
            const Ref<ActionListManager> lists = VaraZirizev::GetActionListManager();
            const Ref<ActionListAssetManager> assets = VaraZirizev::GetActionListAssetManager();
            const bool running = (nodeCutscene && lists && lists->IsListRunning(nodeCutscene)) ||
                                 (nodeActionListAsset && assets && assets->IsListRunning(nodeActionListAsset));
            if (running || Time::Elapsed() < pausePathTime)
                return;
        }
        else if (Time::Elapsed() < pausePathTime)
            return;
        SetNextNodes(true);
        if (!activePath)
            return;
    }

    if (targetNode < 0 || targetNode >= static_cast<int>(activePath->nodes.size()))
    {
        OvixDebug::LogWarning("Invalid node target - cannot update pathfinding on " + GetGameObject()->Name(),
                              Ref<Object>(this));
        return;
    }

    if (pathfindUpdateTime > 0)
    {
        pathfindUpdateTime -= Time::DeltaTime();
        if (pathfindUpdateTime <= 0)
        {
            pathfindUpdateTime = 0;
            RecalculateActivePathfind();
            if (!activePath || targetNode < 0 || targetNode >= static_cast<int>(activePath->nodes.size()))
                return;
        }
    }

    // A copy: the node-reached event may rebuild the own path in place.
    const Vector3 node = activePath->nodes[targetNode];
    const Vector3 position = GetTransform()->Position();
    const Vector3 direction = node - position;
    const bool is2D = SceneSettings::IsEngine2D();
    const bool affectY = activePath->affectY;
    if (is2D)
    {
        SetMoveDirection(Vector3(direction.x, direction.y, 0));
        SetLookDirection(Vector3(direction.x, 0, direction.y), false);
    }
    else
    {
        if (affectY)
            moveDirection = Math::Normalized(direction);
        else
            moveDirection = TransformForward();
        SetLookDirection(Vector3(direction.x, 0, direction.z), false);
    }

    const float distance = Math::Magnitude(direction);
    if (isRunning && distance > 0 && distance < runDistanceThreshold && WillStopAtNextNode())
        isRunning = false;

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    float threshold = settings ? settings->GetDestinationThreshold(0.1f) : 0.1f;
    if (isRunning && motionControl == MotionControl::Automatic)
    {
        const float runFactor = runSpeedScale / walkSpeedScale;
        threshold *= ((1 - runFactor) / 20) * Math::Clamp(GetDeceleration(), 1.0f, 20.0f) + runFactor;
    }
    if (retroPathfinding)
        threshold = 0.01f;

    const float planar = Math::Magnitude(Vector2(direction.x, is2D ? direction.y : direction.z));
    float reached = affectY ? distance : planar;
    // 2D movement leaves depth as it is, so a node at another depth would never be reached by the full distance:
    // the planar distance decides once the depth gap alone reaches the threshold.
    if (affectY && is2D && std::abs(direction.z) >= threshold)
        reached = planar;
    if (reached >= threshold)
        return;

    const Ref<Paths> path = activePath;
    const int reachedNode = targetNode;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnCharacterReachNode(Ref<Char>(this), path, reachedNode);
    if (activePath != path || targetNode != reachedNode)
        return;

    if (const NodeCommand* command = path->GetCommand(reachedNode))
    {
        command->SetParameter(path->commandSource, GetGameObject());
        if (activePath != path || targetNode != reachedNode)
            return;
        if (command->pausesCharacter && (command->cutscene || command->actionListAsset))
        {
            if (command->cutscene)
                PausePath(path->nodePause, command->cutscene);
            else
                PausePath(path->nodePause, command->actionListAsset);
            return;
        }
    }
    if (path->nodePause > 0)
        PausePath(path->nodePause);
    else
        SetNextNodes(false);
}

void Char::SetNextNodes(bool justResumedPath)
{
    // Teleporting to the start of a loop takes the next node again: bounded so that a path of one node cannot spin.
    for (int guard = 0; guard < 2 && activePath; ++guard)
    {
        lastDist = Math::infinity;
        pausePath = false;
        nodeCutscene = {};
        nodeActionListAsset = {};
        const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
        const bool playerInGameplay = IsPlayer() && stateHandler && stateHandler->IsInGameplay();
        const int next = activePath->GetNextNode(targetNode, prevNode, playerInGameplay);
        prevNode = targetNode;
        targetNode = next;
        if (next == -1)
        {
            EndPath();
            return;
        }
        if (next == 0 && activePath->pathType == Ovix_PathType::Loop && activePath->teleportToStart)
        {
            const Ref<Paths> path = activePath;
            Teleport(path->GetTransform()->Position());
            if (path->nodes.size() >= 2)
                SetLookDirection(path->nodes[1] - path->nodes[0], true);
            justResumedPath = false;
            continue;
        }
        break;
    }
    if (justResumedPath && activePath && activePath->nodes.size() > 1 && turnBeforeWalking)
        TurnBeforeWalking();
}

void Char::TurnBeforeWalking()
{
    if (!activePath || activePath->nodes.size() < 2)
        return;
    const int node = std::min<int>(1, static_cast<int>(activePath->nodes.size()) - 1);
    const Vector3 direction = activePath->nodes[node] - GetTransform()->Position();
    if (retroPathfinding && (charState == CharState::Move || charState == CharState::Decelerate))
        charState = CharState::Idle;
    if (SceneSettings::IsEngine2D())
        SetLookDirection(Vector3(direction.x, 0, direction.y), false);
    else
        SetLookDirection(direction, false);
    isTurningBeforeWalking = true;
    Turn(false);
}

void Char::SetPath(Ref<Paths> path)
{
    if (!path)
        return;
    int start = 0;
    if (path->pathType == Ovix_PathType::ReverseOnly)
        start = static_cast<int>(path->nodes.size()) - 1;
    else if (path == ownPath)
        start = 1;
    if (path->nodes.empty())
        start = 0;
    SetPath(path, path->pathSpeed, start, 0);
}

void Char::SetPath(Ref<Paths> path, PathSpeed speed)
{
    if (!path)
        return;
    if (path->nodes.size() == 1 && Math::Approximately(path->nodes[0], GetTransform()->Position()))
    {
        // A route rebuilt to where the character stands: nothing to walk, so the walk in progress ends.
        if (path == activePath)
            EndPath();
        return;
    }
    SetPath(path, speed, path == ownPath ? 1 : 0, 0);
}

void Char::SetPath(Ref<Paths> path, int newTargetNode, int newPrevNode)
{
    if (path)
        SetPath(path, path->pathSpeed, newTargetNode, newPrevNode);
}

void Char::SetPath(Ref<Paths> path, int newTargetNode, int newPrevNode, bool affectY)
{
    if (!path)
        return;
    path->affectY = affectY;
    SetPath(path, path->pathSpeed, newTargetNode, newPrevNode);
}

void Char::SetPath(Ref<Paths> path, PathSpeed speed, int newTargetNode, int newPrevNode)
{
    if (!path)
        return;
    if (path != activePath)
    {
        pausePath = false;
        nodeCutscene = {};
        nodeActionListAsset = {};
    }
    activePath = path;
    targetNode = newTargetNode;
    prevNode = newPrevNode;
    exactDestination =
        path->pathType == Ovix_PathType::ReverseOnly ? path->GetTransform()->Position() : path->Destination();
    if (turnBeforeWalking && path == ownPath && targetNode < 2 && path->nodes.size() >= 2)
        TurnBeforeWalking();
    isRunning = speed == PathSpeed::Run;
    if (charState == CharState::Custom)
        charState = CharState::Idle;
    pathfindUpdateTime = 0;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnCharacterSetPath(Ref<Char>(this), path);
}

void Char::UsePoints(std::vector<Vector3> points, bool run, bool usedNavigation, bool allowUpdating)
{
    if (points.empty())
        return;
    if (!ownPath)
    {
        OvixDebug::LogWarning(GetGameObject()->Name() + " cannot pathfind without a Paths component",
                              Ref<Object>(this));
        return;
    }
    ownPath->BuildNavPath(points);
    SetPath(ownPath, run ? PathSpeed::Run : PathSpeed::Walk);
    if (activePath != ownPath)
        return;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const float frequency = settings ? std::max(0.0f, settings->pathfindUpdateFrequency) : 0;
    pathfindUpdateTime = usedNavigation && allowUpdating ? frequency : -1;
}

void Char::MoveToPoint(Vector3 point, bool run, bool usePathfinding)
{
    const Ref<NavigationManager> navigation = VaraZirizev::GetNavigationManager();
    if (usePathfinding && navigation && navigation->navigationEngine)
    {
        UsePoints(navigation->navigationEngine->GetPointsArray(GetTransform()->Position(), point, Ref<Char>(this)), run,
                  true, true);
        return;
    }
    UsePoints({point}, run, false, false);
}

void Char::MoveAlongPoints(std::span<const Vector3> points, bool run, bool allowUpdating)
{
    UsePoints(std::vector<Vector3>(points.begin(), points.end()), run, true, allowUpdating);
}

void Char::RecalculateActivePathfind()
{
    if (!activePath || activePath != ownPath || pausePath || pathfindUpdateTime < 0 || activePath->nodes.empty())
        return;
    const Vector3 destination = activePath->nodes.back();
    const Ref<NavigationManager> navigation = VaraZirizev::GetNavigationManager();
    std::vector<Vector3> points;
    if (navigation && navigation->navigationEngine)
        points = navigation->navigationEngine->GetPointsArray(GetTransform()->Position(), destination, Ref<Char>(this));
    else
        points = {destination};
    UsePoints(std::move(points), isRunning, true, true);
}

void Char::EndPath()
{
    EndPath({}, true);
}

void Char::EndPath(Ref<Paths> optionalPath, bool stopTurningToo)
{
    if (optionalPath && optionalPath != activePath)
        return;
    if (stopTurningToo)
        StopTurning();
    if (activePath)
        if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
            events->Call_OnCharacterEndPath(Ref<Char>(this), activePath);
    if (IsPathfinding())
        ownPath->nodes.clear();
    else if (activePath)
        SetLastPath(activePath, targetNode, prevNode);
    activePath = {};
    targetNode = 0;
    pathfindUpdateTime = 0;
    if (charState == CharState::Move)
    {
        if (retroPathfinding)
        {
            moveSpeed = 0;
            StopTurning();
            ResetExactDestination();
            charState = CharState::Idle;
        }
        else
            StartDecelerating();
    }
}

void Char::Halt(bool haltTurning)
{
    if (!IsPathfinding() && activePath)
        SetLastPath(activePath, targetNode, prevNode);
    activePath = {};
    targetNode = 0;
    moveSpeed = 0;
    if (haltTurning)
        StopTurning();
    ResetExactDestination();
    if (charState == CharState::Move || charState == CharState::Decelerate)
        charState = CharState::Idle;
}

void Char::StartDecelerating()
{
    if (!retroPathfinding)
    {
        charState = CharState::Decelerate;
        return;
    }
    moveSpeed = 0;
    ResetExactDestination();
    if (charState == CharState::Move || charState == CharState::Decelerate)
        charState = CharState::Idle;
}

void Char::ForceIdle()
{
    charState = CharState::Idle;
}

void Char::ResumeLastPath()
{
    if (lastPathActivePath)
        SetPath(lastPathActivePath, lastPathActivePath->pathSpeed, lastPathTargetNode, lastPathPrevNode);
}

void Char::SetLastPath(Ref<Paths> path, int newTargetNode, int newPrevNode)
{
    lastPathActivePath = path;
    lastPathTargetNode = newTargetNode;
    lastPathPrevNode = newPrevNode;
}

void Char::ReverseDirection()
{
    std::swap(targetNode, prevNode);
}

void Char::PausePath(float pauseTime)
{
    PausePath(pauseTime, Ref<Cutscene>{});
}

void Char::PausePath(float pauseTime, Ref<Cutscene> cutscene)
{
    if (retroPathfinding)
    {
        moveSpeed = 0;
        ResetExactDestination();
        if (charState == CharState::Move || charState == CharState::Decelerate)
            charState = CharState::Idle;
    }
    else
        charState = CharState::Decelerate;
    pausePath = true;
    nodeActionListAsset = {};
    nodeCutscene = {};
    if (!cutscene)
    {
        pausePathTime = Time::Elapsed() + pauseTime;
        return;
    }
    nodeCutscene = cutscene;
    if (pauseTime > 0)
    {
        pausePathTime = Time::Elapsed() + pauseTime + 1;
        RestartTask(nodeListTask, RunListAfter(pauseTime, cutscene, {}));
    }
    else
    {
        pausePathTime = Time::Elapsed();
        cutscene->Interact();
    }
}

void Char::PausePath(float pauseTime, Ref<ActionListAsset> actionListAsset)
{
    PausePath(pauseTime);
    if (!actionListAsset)
        return;
    nodeActionListAsset = actionListAsset;
    if (pauseTime > 0)
    {
        pausePathTime = Time::Elapsed() + pauseTime + 1;
        RestartTask(nodeListTask, RunListAfter(pauseTime, {}, actionListAsset));
    }
    else
        actionListAsset->Interact();
}

Engine::Task Char::RunListAfter(float delay, Ref<Cutscene> cutscene, Ref<ActionListAsset> asset)
{
    co_await Engine::Seconds(delay);
    if (cutscene)
        cutscene->Interact();
    else if (asset)
        asset->Interact();
}

bool Char::IsPathfinding() const
{
    return activePath && activePath == ownPath;
}

bool Char::IsMovingAlongPath() const
{
    return activePath && !pausePath;
}

bool Char::WillStopAtNextNode() const
{
    return activePath && activePath->WillStopAtNextNode(targetNode);
}

Vector3 Char::GetTargetPosition(bool wantFinalDestination) const
{
    if (!activePath || activePath->nodes.empty())
        return GetTransform()->Position();
    if (wantFinalDestination)
        return activePath->Destination();
    const int node = Math::Clamp(targetNode, 0, static_cast<int>(activePath->nodes.size()) - 1);
    return activePath->nodes[node];
}

float Char::GetTargetDistance() const
{
    return Math::Distance(GetTransform()->Position(), GetTargetPosition());
}

// --- Turning ---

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

void Char::SetLookDirection(Vector3 direction, bool isInstant)
{
    const Vector3 previous = Math::Normalized(lookDirection);
    lookDirection = Vector3(direction.x, 0, direction.z);
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
    if (settings && sceneSettings && settings->rotationsAffectedByVerticalReduction && SceneSettings::IsEngine2D() &&
        settings->movementMethod == MovementMethod::PointAndClick &&
        !Math::Approximately(Math::Normalized(lookDirection), TransformForward()) &&
        sceneSettings->GetVerticalReductionFactor() > 0)
        lookDirection.z /= sceneSettings->GetVerticalReductionFactor();
    if (isInstant)
        Turn(true);
    if (!Math::Approximately(previous, Math::Normalized(lookDirection)))
        if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
            events->Call_OnSetLookDirection(Ref<Char>(this), lookDirection, isInstant);
}

void Char::SetMoveDirection(Vector3 direction, bool useSmoothing)
{
    if (Math::SqrMagnitude(direction) <= 0)
        return;
    const Vector3 target = Math::Normalized(Math::LookRotation(direction) * Math::forward);
    if (useSmoothing)
        moveDirection = Math::Lerp(moveDirection, target, Math::Clamp01(Time::DeltaTime() * 12));
    else
        moveDirection = target;
}

void Char::SetMoveDirectionAsForward()
{
    isReversing = false;
    moveDirection = TransformForward();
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

void Char::SetRotation(Quaternion rotation)
{
    SetRotationDirect(rotation);
    SetLookDirection(TransformForward(), true);
}

void Char::SetRotation(float angle)
{
    SetRotation(Math::AngleAxis(angle, Math::up));
}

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

bool Char::IsTurning() const
{
    if (Math::SqrMagnitude(lookDirection) <= 0)
        return false;
    return Math::Angle(GetTargetRotation() * Math::forward, TransformForward()) >= turningAngleThreshold;
}

bool Char::IsTurningBeforeWalking()
{
    if (IsTurning() && isTurningBeforeWalking && !Math::Approximately(turnSpeed, 0))
        return true;
    isTurningBeforeWalking = false;
    return false;
}

float Char::GetAngleDifference() const
{
    const Vector3 forward = TransformForward();
    const float target = std::atan2(lookDirection.x, lookDirection.z);
    const float current = std::atan2(forward.x, forward.z);
    float difference = target - current;
    if (difference > Math::pi)
        difference -= 2 * Math::pi;
    else if (difference < -Math::pi)
        difference += 2 * Math::pi;
    return difference;
}

float Char::ScriptTurningFactor() const
{
    // The engine's animators carry no root motion, so the script does all of the turning.
    return 1;
}

void Char::Turn(bool isInstant)
{
    if (Math::SqrMagnitude(lookDirection) <= 0)
        return;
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
    float targetAngle = std::atan2(lookDirection.x, lookDirection.z);
    const float currentAngle = std::atan2(forward.x, forward.z);
    float difference = targetAngle - currentAngle;
    if (difference > Math::pi)
        targetAngle -= 2 * Math::pi;
    else if (difference < -Math::pi)
        targetAngle += 2 * Math::pi;
    difference = targetAngle - currentAngle;
    if (retroPathfinding && isTurningBeforeWalking && SceneSettings::IsEngine2D() &&
        std::abs(difference) > Math::pi / 2 && (targetAngle < 0) != (currentAngle < 0))
    {
        targetAngle += currentAngle < 0 ? -2 * Math::pi : 2 * Math::pi;
        difference = targetAngle - currentAngle;
    }

    if (Math::Approximately(difference, 0))
    {
        turnFloat = turnFloatLerp.Update(turnFloat, 0, turnSpeed);
        newRotation = TransformRotation();
        return;
    }
    turnFloat = turnFloatLerp.Update(turnFloat, Math::Clamp(difference * 0.5f, -1.0f, 1.0f) * turnSpeed, turnSpeed);
    AnimEngine* engine = GetAnimEngine();
    const float rate = turnSpeed * ScriptTurningFactor();
    const float angle = engine && engine->turningStyle == TurningStyle::Linear
                            ? linearLookAngleLerp.Update(currentAngle, targetAngle, rate)
                            : lookAngleLerp.Update(currentAngle, targetAngle, rate);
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

// --- Move ---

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
            if (is2D)
                newVel.z = 0;
            const float v = sceneSettings ? sceneSettings->GetVerticalReductionFactor() : 1;
            const float a = Math::SqrMagnitude(newVel) > 0
                                ? std::abs(Math::Dot(Math::Normalized(newVel), is2D ? Math::up : Math::forward))
                                : 0;
            newVel *= 1 - a + a * v;
        }
        else
        {
            newVel *= NonFacingReduction();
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
        if (!activeCharacterAnimation2DShot && step > 0 && !UsesRigidbody() && !UsesRigidbody2D() &&
            !SameSpriteAsLastMove())
        {
            if (controller)
                MoveController(*controller, step);
            else if (retroPathfinding && IsMovingAlongPath())
            {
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

// --- Teleporting and names ---

void Char::Teleport(Vector3 position, bool recalculateActivePathFind)
{
    GetTransform()->SetPosition(position);
    if (recalculateActivePathFind)
        RecalculateActivePathfind();
    prevHeight = position.y;
    GetGameObject()->SendMessage("OnTeleport");
}

std::string Char::GetName(int languageNumber) const
{
    const std::string name = speechLabel.empty() ? GetGameObject()->Name() : speechLabel;
    if (languageNumber <= 0 || displayLineID < 0)
        return name;
    const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
    if (!languages)
        return name;
    const std::string translated = languages->GetTranslation(name, displayLineID, languageNumber);
    return translated.empty() ? name : translated;
}

void Char::SetName(const std::string& newName, int newLineID)
{
    if (newName.empty())
    {
        Engine::Log::Warning("Character " + GetGameObject()->Name() + " cannot have a blank name.");
        return;
    }
    speechLabel = newName;
    displayLineID = newLineID >= 0 ? newLineID : lineID;
}

void Char::OnInitialiseScene()
{
    // A new scene starts without the locks that scripts of the last one set.
    headFacing = HeadFacing::None;
    StopLipSync();
    lockDirection = false;
    lockScale = false;
    if (followSortingMap)
        followSortingMap->lockSorting = false;
}

void Char::SetSorting(int order)
{
    if (followSortingMap)
    {
        followSortingMap->LockSortingOrder(order);
        return;
    }
    for (const Ref<Engine::Renderer>& renderer : GetComponentsInChildren<Engine::Renderer>())
        renderer->sortingOrder = order;
}

void Char::SetSorting(const std::string& layerName)
{
    if (followSortingMap)
    {
        followSortingMap->LockSortingLayer(layerName);
        return;
    }
    for (const Ref<Engine::Renderer>& renderer : GetComponentsInChildren<Engine::Renderer>())
        renderer->sortingLayerName = layerName;
}

void Char::ReleaseSorting()
{
    if (followSortingMap)
        followSortingMap->lockSorting = false;
}

void Char::SetSpeechVolume(float volume)
{
    if (speechSound)
        speechSound->SetVolume(volume);
    else if (speechAudioSource)
        speechAudioSource->volume = volume;
}

std::string Char::GetTranslatableString(int) const
{
    return speechLabel.empty() ? GetGameObject()->Name() : speechLabel;
}

int Char::GetTranslationID(int) const
{
    return lineID;
}

Vector2 Char::GetSpeechScreenPosition(bool keepWithinScreen) const
{
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    const Ref<Engine::Camera> camera = mainCamera ? mainCamera->Camera() : Ref<Engine::Camera>{};
    if (!camera)
        return Vector2(0.5f, 0.5f);
    const Vector3 point = camera->WorldToViewportPoint(GetSpeechWorldPosition());
    Vector2 screen(point.x, 1 - point.y);
    if (point.z < 0)
        screen.x = keepWithinScreen ? 0.5f - screen.x : 5;
    return screen;
}

std::shared_ptr<Speech> Char::GetCurrentSpeech() const
{
    const Ref<Dialog> dialog = VaraZirizev::GetDialog();
    if (!dialog)
        return {};
    for (const std::shared_ptr<Speech>& speech : dialog->speechList)
        if (speech && speech->isAlive && speech->speaker.Get() == this)
            return speech;
    return {};
}

void Char::StopSpeaking()
{
    isTalking = false;
    // A legacy mouth clip lets go of the mouth when the line ends, unless lip sync moves it.
    if (const Ref<Engine::Animation> animation =
            animationEngine == AnimationEngine::Legacy && !isLipSyncing ? GetAnimation() : Ref<Engine::Animation>{})
        for (const Engine::AnimationState& state : animation->States())
            if (state.layer == AdvGame::GetAnimLayerInt(AnimLayer::Mouth) && animation->IsPlaying(state.name))
                animation->Blend(state.name, 0, 0);
    if (const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager())
    {
        if (speechManager->lipSyncOutput == LipSyncOutput::PortraitAndGameObject && shapeable)
            shapeable->DisableAllKeys(lipSyncGroupID, closeMouthTime, MoveMethod::Curved, nullptr);
        else if (speechManager->lipSyncOutput == LipSyncOutput::GameObjectTexture && lipSyncTexture)
            lipSyncTexture->SetFrame(0);
    }
    StopLipSync();
    if (speechAudioSource && speechAudioSource->IsPlaying())
        speechAudioSource->Stop();
}

Char::SavedHeadAndSorting Char::SaveHeadAndSorting(const std::string& owner) const
{
    SavedHeadAndSorting saved;
    if (headFacing == HeadFacing::Manual && headTurnTarget)
    {
        saved.isHeadTurning = true;
        saved.headTargetID = Serializer::GetConstantID(headTurnTarget->GetGameObject(), false);
        if (saved.headTargetID == 0)
            OvixDebug::LogWarning(owner + "'s head-turning target Transform, " +
                                      headTurnTarget->GetGameObject()->Name() +
                                      ", was not saved because it has no Constant ID",
                                  Ref<Object>(const_cast<Char*>(this)));
        saved.headTargetOffset = headTurnTargetOffset;
    }

    // The sprite child's follower and renderer, else the object's own.
    const Ref<GameObject> sprite = spriteChild ? spriteChild->GetGameObject() : Ref<GameObject>{};
    Ref<FollowSortingMap> follower = sprite ? sprite->GetComponent<FollowSortingMap>() : Ref<FollowSortingMap>{};
    if (!follower)
        follower = GetComponent<FollowSortingMap>();
    Ref<Engine::Renderer> renderer = sprite ? sprite->GetComponent<Engine::Renderer>() : Ref<Engine::Renderer>{};
    if (!renderer)
        renderer = GetComponent<Engine::Renderer>();
    if (follower)
        saved.lockSorting = follower->lockSorting;
    if (renderer)
    {
        saved.sortingOrder = renderer->sortingOrder;
        saved.sortingLayer = renderer->sortingLayerName;
    }
    if (followSortingMap)
    {
        saved.followSortingMap = followSortingMap->followSortingMap;
        if (!followSortingMap->followSortingMap && followSortingMap->customSortingMap)
        {
            saved.customSortingMapID =
                Serializer::GetConstantID(followSortingMap->customSortingMap->GetGameObject(), false);
            if (saved.customSortingMapID == 0)
                OvixDebug::LogWarning(owner + "'s SortingMap, " +
                                          followSortingMap->customSortingMap->GetGameObject()->Name() +
                                          ", was not saved because it has no Constant ID",
                                      Ref<Object>(const_cast<Char*>(this)));
        }
    }
    return saved;
}

void Char::LoadSortingLock(const SavedHeadAndSorting& saved)
{
    const Ref<GameObject> sprite = spriteChild ? spriteChild->GetGameObject() : Ref<GameObject>{};
    Ref<FollowSortingMap> follower = sprite ? sprite->GetComponent<FollowSortingMap>() : Ref<FollowSortingMap>{};
    if (!follower)
        follower = GetComponent<FollowSortingMap>();
    if (!follower)
    {
        ReleaseSorting();
        return;
    }
    follower->lockSorting = saved.lockSorting;
    if (!saved.lockSorting)
        return;
    Ref<Engine::Renderer> renderer = sprite ? sprite->GetComponent<Engine::Renderer>() : Ref<Engine::Renderer>{};
    if (!renderer)
        renderer = GetComponent<Engine::Renderer>();
    if (!renderer)
        return;
    renderer->sortingOrder = saved.sortingOrder;
    renderer->sortingLayerName = saved.sortingLayer;
}

void Char::LoadSortingMaps(const SavedHeadAndSorting& saved)
{
    const Ref<SortingMap> map = !saved.followSortingMap && saved.customSortingMapID != 0
                                    ? ConstantID::GetComponent<SortingMap>(saved.customSortingMapID)
                                    : Ref<SortingMap>{};
    for (const Ref<FollowSortingMap>& follower : GetComponentsInChildren<FollowSortingMap>())
    {
        follower->followSortingMap = saved.followSortingMap || !map;
        if (map)
            follower->customSortingMap = map;
        follower->UpdateSortingMap();
    }
}

void Char::LoadSoundsAndPortrait(std::string_view walkKey, std::string_view runKey, std::string_view portraitKey)
{
    walkSound = AssetLoader::RetrieveAsset(walkSound, walkKey);
    runSound = AssetLoader::RetrieveAsset(runSound, runKey);
    portraitIcon.texture = AssetLoader::RetrieveAsset(portraitIcon.texture, portraitKey);
}

void Char::LoadHeadTurnTarget(bool isHeadTurning, int headTargetID, Vector3 offset)
{
    const Ref<ConstantID> target =
        isHeadTurning && headTargetID != 0 ? ConstantID::GetComponent(headTargetID) : Ref<ConstantID>{};
    if (target)
        SetHeadTurnTarget(target->GetTransform(), offset, true);
    else
        ClearHeadTurnTarget(true);
}

const CursorIconBase& Char::GetPortrait() const
{
    if (currentExpression && currentExpression->portraitIcon.texture)
        return currentExpression->portraitIcon;
    return portraitIcon;
}

bool Char::LipSyncsToPortrait() const
{
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    return isLipSyncing && speechManager && speechManager->lipSyncMode != LipSyncMode::Off &&
           speechManager->lipSyncOutput != LipSyncOutput::GameObjectTexture;
}

Rect Char::GetAnimatedPortraitRect() const
{
    // The portrait is the character's own icon, whose animation moves on as it is drawn.
    CursorIconBase& portrait = const_cast<CursorIconBase&>(GetPortrait());
    return LipSyncsToPortrait() ? portrait.GetAnimatedRect(GetLipSyncFrame()) : portrait.GetAnimatedRect();
}

Ref<Engine::Sprite> Char::GetPortraitSprite() const
{
    CursorIconBase& portrait = const_cast<CursorIconBase&>(GetPortrait());
    return LipSyncsToPortrait() ? portrait.GetAnimatedSprite(GetLipSyncFrame()) : portrait.GetSprite();
}

void Char::SetHeadTurnTarget(Ref<Transform> target, Vector3 offset, bool isInstant, HeadFacing facing)
{
    if (facing == HeadFacing::Hotspot && headFacing == HeadFacing::Manual)
        return;
    const bool changed = target != headTurnTarget || offset != headTurnTargetOffset || headFacing == HeadFacing::None;
    headTurnTarget = target;
    headTurnTargetOffset = offset;
    headFacing = facing;
    if (isInstant)
    {
        targetHeadAngles = actualHeadAngles = HeadAnglesToTarget();
        headTurnWeight = 1;
        AnimateHeadTurn();
    }
    if (changed || isInstant)
        if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
            events->Call_OnSetHeadTurnTarget(Ref<Char>(this), target, offset, isInstant);
}

bool Char::HoldObject(Ref<GameObject> object, Hand hand)
{
    if (!object)
        return false;
    const Ref<Transform> bone = hand == Hand::Left ? leftHandBone : rightHandBone;
    if (!bone)
    {
        OvixDebug::LogWarning("Character " + GetName() + " cannot hold object " + object->Name() +
                                  " - no hand bone found.",
                              GetGameObject());
        return false;
    }
    object->GetTransform()->SetParent(bone, false);
    object->GetTransform()->SetLocalPosition(Vector3(0, 0, 0));
    (hand == Hand::Left ? leftHandHeldObject : rightHandHeldObject) = object;
    return true;
}

void Char::ClearHeadTurnTarget(bool isInstant)
{
    headFacing = HeadFacing::None;
    if (isInstant)
    {
        targetHeadAngles = actualHeadAngles = Vector2(0, 0);
        headTurnWeight = 1;
        AnimateHeadTurn();
        headTurnWeight = 0;
    }
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnClearHeadTurnTarget(Ref<Char>(this), isInstant);
}

void Char::ReleaseHeldObjects()
{
    for (Ref<GameObject>* held : {&leftHandHeldObject, &rightHandHeldObject})
    {
        if (*held && (*held)->GetTransform()->IsChildOf(GetTransform()))
            (*held)->GetTransform()->SetParent(Ref<Transform>{}, true);
        *held = {};
    }
}

void Char::ClearHeadTurnTarget(bool isInstant, HeadFacing facing)
{
    if (headFacing == facing)
        ClearHeadTurnTarget(isInstant);
}

Vector3 Char::GetHeadTurnTarget() const
{
    if (headFacing == HeadFacing::None || !headTurnTarget)
        return Vector3(0, 0, 0);
    return headTurnTarget->Position() + headTurnTargetOffset;
}

bool Char::IsMovingHead() const
{
    return std::abs(actualHeadAngles.x - targetHeadAngles.x) > 0.1f ||
           std::abs(actualHeadAngles.y - targetHeadAngles.y) > 0.1f;
}

int Char::GetExpressionID(const std::string& label) const
{
    if (label == "None" || label == "none")
        return noExpressionID;
    for (const std::shared_ptr<Expression>& expression : expressions)
        if (expression && expression->label == label)
            return expression->ID;
    return 0;
}

int Char::GetExpressionID() const
{
    return currentExpression ? currentExpression->ID : 0;
}

void Char::SetExpression(int ID)
{
    if (ID == noExpressionID)
    {
        currentExpression = {};
        if (AnimEngine* engine = GetAnimEngine())
            engine->OnSetExpression();
        return;
    }
    for (const std::shared_ptr<Expression>& expression : expressions)
        if (expression && expression->ID == ID)
        {
            currentExpression = expression;
            if (AnimEngine* engine = GetAnimEngine())
                engine->OnSetExpression();
            return;
        }
    OvixDebug::LogWarning(fmt::format("Cannot find expression with ID={} on character {}", ID, GetGameObject()->Name()),
                          Ref<Object>(this));
}

void Char::ClearExpression()
{
    currentExpression = {};
    if (AnimEngine* engine = GetAnimEngine())
        engine->OnSetExpression();
    portraitIcon.Reset();
    for (const std::shared_ptr<Expression>& expression : expressions)
        if (expression)
            expression->portraitIcon.Reset();
}

void Char::StartLipSync(std::vector<LipSyncShape> shapes)
{
    lipSyncShapes = std::move(shapes);
    lipSyncStartTime = Time::Elapsed();
    isLipSyncing = true;
}

void Char::ProcessLipSync()
{
    if (lipSyncShapes.empty() || Time::Elapsed() - lipSyncStartTime < lipSyncShapes.front().timeIndex)
        return;
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    const LipSyncOutput output = speechManager ? speechManager->lipSyncOutput : LipSyncOutput::Portrait;
    if (output == LipSyncOutput::PortraitAndGameObject && shapeable)
    {
        if (lipSyncShapes.size() >= 2)
            shapeable->SetActiveKey(lipSyncGroupID, lipSyncShapes[1].frame, 100,
                                    (lipSyncShapes[1].timeIndex - lipSyncShapes[0].timeIndex) *
                                        lipSyncBlendShapeSpeedFactor,
                                    MoveMethod::Smooth, nullptr);
        else
            shapeable->SetActiveKey(lipSyncGroupID, 0, 100, lastShapeTime, MoveMethod::Smooth, nullptr);
    }
    else if (output == LipSyncOutput::GameObjectTexture && lipSyncTexture)
        lipSyncTexture->SetFrame(lipSyncShapes.front().frame);
    lipSyncShapes.erase(lipSyncShapes.begin());
}

void Char::StopLipSync()
{
    lipSyncShapes.clear();
    isLipSyncing = false;
}

int Char::GetLipSyncFrame() const
{
    return isTalking && !lipSyncShapes.empty() ? lipSyncShapes.front().frame : 0;
}

float Char::GetLipSyncNormalised() const
{
    if (lipSyncShapes.empty())
        return 0;
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    const int phonemeCount = speechManager ? static_cast<int>(speechManager->phonemes.size()) : 0;
    // A list of one phoneme has only the rest shape.
    if (phonemeCount <= 1)
        return 0;
    return static_cast<float>(GetLipSyncFrame()) / static_cast<float>(phonemeCount - 1);
}

bool Char::LipSyncGameObject() const
{
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    return isLipSyncing && speechManager && speechManager->lipSyncOutput == LipSyncOutput::PortraitAndGameObject;
}

Vector3 Char::GetSpeechWorldPosition() const
{
    if (speechMenuPlacement)
        return speechMenuPlacement->Position();
    const Ref<Transform> transform = GetTransform();
    // A character controller is a capsule too.
    if (capsuleCollider)
    {
        const Vector3 up = SceneSettings::IsTopDown() ? TransformForward() : transform->Up();
        return transform->Position() + up * capsuleCollider->height * transform->LossyScale().y;
    }
    if (spriteChild && _spriteRenderer)
    {
        const Bounds bounds = _spriteRenderer->GetBounds();
        return Vector3(bounds.center.x, bounds.Max().y, bounds.center.z);
    }
    return transform->Position();
}

std::string Char::AnimEngineClassName() const
{
    return AnimEngine::ClassName(animationEngine, customAnimationClass);
}

bool Char::AnimEngineMatches() const
{
    return animEngineTried && animEngineKind == animationEngine &&
           (animationEngine != AnimationEngine::Custom || animEngineCustomClass == customAnimationClass);
}

AnimEngine* Char::GetAnimEngine()
{
    if (!AnimEngineMatches())
        ResetAnimationEngine();
    return animEngine.get();
}

void Char::SetAnimEngine(AnimationEngine kind, std::string_view customClassName)
{
    animationEngine = kind;
    if (kind == AnimationEngine::Custom)
        customAnimationClass = customClassName;
    GetAnimEngine();
}

void Char::ResetAnimationEngine()
{
    if (AnimEngineMatches())
        return;
    const std::string className = AnimEngineClassName();
    animEngineTried = true;
    animEngineKind = animationEngine;
    animEngineCustomClass = customAnimationClass;
    if (animEngine && animEngine->Type().name == className)
        return;
    animEngine = Engine::CreateByName<AnimEngine>(className);
    if (!animEngine)
    {
        OvixDebug::LogWarning("Could not create animation engine \"" + className + "\" for " + GetGameObject()->Name(),
                              Ref<Object>(this));
        return;
    }
    animEngine->Declare(*this);
}

void Char::ResetAnimator()
{
    _animator = {};
    _animation = {};
    _animator = GetAnimator();
    _animation = GetAnimation();
    if (IsActiveAndEnabled())
        ListenForIK();
}

Ref<Engine::Animator> Char::GetAnimator() const
{
    if (customAnimator)
        return customAnimator;
    if (_animator)
        return _animator;
    if (const Ref<Engine::Animator> own = GetComponent<Engine::Animator>())
        return own;
    if (spriteChild)
        return spriteChild->GetGameObject()->GetComponent<Engine::Animator>();
    return {};
}

Ref<Engine::Animation> Char::GetAnimation() const
{
    if (_animation)
        return _animation;
    if (const Ref<Engine::Animation> own = GetComponent<Engine::Animation>())
        return own;
    return GetComponentInChildren<Engine::Animation>();
}

void Char::ResetBaseClips()
{
    const Ref<Engine::Animation> animation = GetAnimation();
    if (!animation)
        return;
    animation->Stop();
    AdvGame::CleanUnusedClips(animation);
}

SpriteDirectionData& Char::GetSpriteDirectionData()
{
    if (!spriteDirectionData.IsUpgraded())
        spriteDirectionData = SpriteDirectionData(doDirections, doDiagonals);
    return spriteDirectionData;
}

std::string Char::GetSpriteDirection(bool ignoreFrameFlipping) const
{
    const std::string suffix = GetSpriteDirectionSuffix(ignoreFrameFlipping);
    return suffix.empty() ? std::string() : "_" + suffix;
}

std::string Char::GetSpriteDirectionSuffix(bool ignoreFrameFlipping) const
{
    if (!ignoreFrameFlipping || !flipFrames)
        return spriteDirection;
    if (frameFlipping == Ovix_2DFrameFlipping::LeftMirrorsRight)
        return Mirrored(spriteDirection, 'R', 'L');
    if (frameFlipping == Ovix_2DFrameFlipping::RightMirrorsLeft)
        return Mirrored(spriteDirection, 'L', 'R');
    return spriteDirection;
}

int Char::GetSpriteDirectionInt(bool ignoreFrameFlipping) const
{
    static constexpr std::pair<std::string_view, int> numbers[] = {{"D", 0},  {"L", 1},  {"R", 2},  {"U", 3},
                                                                   {"DL", 4}, {"DR", 5}, {"UL", 6}, {"UR", 7}};
    const std::string suffix = GetSpriteDirectionSuffix(ignoreFrameFlipping);
    for (const auto& [name, number] : numbers)
        if (suffix == name)
            return number;
    return 0;
}

void Char::SetSpriteDirection(CharDirection direction)
{
    static constexpr std::string_view suffixes[] = {"U", "D", "L", "R", "UL", "DL", "UR", "DR"};
    lockDirection = true;
    const int index = static_cast<int>(direction);
    if (index >= 0 && index < static_cast<int>(std::size(suffixes)))
        spriteDirection = suffixes[index];
    UpdateFrameFlipping(true);
}

std::string Char::GetSpriteDirectionToSave() const
{
    if (!lockDirection || !flipFrames)
        return spriteDirection;
    if (frameFlipping == Ovix_2DFrameFlipping::LeftMirrorsRight)
        return Mirrored(spriteDirection, 'R', 'L');
    if (frameFlipping == Ovix_2DFrameFlipping::RightMirrorsLeft)
        return Mirrored(spriteDirection, 'L', 'R');
    return spriteDirection;
}

void Char::UpdateFrameFlipping(bool ignoreLockDirectionOption)
{
    if (lockDirection && !ignoreLockDirectionOption)
        return;
    if (!GetSpriteDirectionData().HasDirections())
        return;

    if (frameFlipping == Ovix_2DFrameFlipping::LeftMirrorsRight && spriteDirection.find('L') != std::string::npos)
    {
        spriteDirection = Mirrored(spriteDirection, 'L', 'R');
        flipFrames = true;
    }
    else if (frameFlipping == Ovix_2DFrameFlipping::RightMirrorsLeft && spriteDirection.find('R') != std::string::npos)
    {
        spriteDirection = Mirrored(spriteDirection, 'R', 'L');
        flipFrames = true;
    }
    else
        flipFrames = false;
}

float Char::FlattenSpriteAngle(float angle, AngleSnapping snapping)
{
    if (snapping == AngleSnapping::None)
        return angle;
    const float step = snapping == AngleSnapping::NinetyDegrees ? 90.0f : 45.0f;
    // Each step's threshold lies halfway below it: 315 for 360 in steps of 90, 337.5 in steps of 45.
    for (float snapped = 360; snapped > 0; snapped -= step)
        if (angle > snapped - step / 2)
            return snapped;
    return 0;
}

void Char::InitSpriteChild()
{
    GetAnimEngine();
    const bool isTopDown = SceneSettings::IsTopDown();
    const bool is2D = SceneSettings::IsEngine2D();
    PrepareSpriteChild(isTopDown, is2D);
    UpdateSpriteChild(isTopDown, is2D);
}

void Char::PrepareSpriteChild(bool isTopDown, bool is2D)
{
    if (!spriteChild)
        return;

    Vector3 referenceForward = Math::forward;
    Vector3 referenceRight = Math::right;
    if (!isTopDown && !is2D)
        if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
        {
            const Ref<Engine::Transform> view = mainCamera->Transform();
            referenceForward = Math::Normalized(view->Forward());
            referenceRight = Math::Normalized(view->Right());
        }

    // A sprite character that does not turn its root keeps its facing apart from the transform.
    const Vector3 facing = Math::Normalized(TransformForward());
    const float a = Math::Dot(facing, referenceForward);
    const float b = Math::Dot(facing, referenceRight);
    // atan2 rather than atan(b / a): a facing of exactly +x or -x would otherwise show the opposite side.
    spriteAngle = 180 + std::atan2(b, a) * degreesPerRadian;
    if (Math::Approximately(spriteAngle, 360))
        spriteAngle = 0;

    if (charState == CharState::Custom && !flipCustomAnims)
        flipFrames = false;
    else if (!lockDirection)
    {
        spriteDirection = GetSpriteDirectionData().GetDirectionalSuffix(spriteAngle);
        UpdateFrameFlipping();
    }

    spriteAngle = FlattenSpriteAngle(spriteAngle, angleSnapping);
}

void Char::UpdateSpriteChild(bool isTopDown, bool is2D)
{
    if (!spriteChild)
        return;

    if (frameFlipping != Ovix_2DFrameFlipping::None)
    {
        Vector3 scale = spriteChild->LocalScale();
        if ((flipFrames && scale.x > 0) || (!flipFrames && scale.x < 0))
        {
            scale.x = -scale.x;
            spriteChild->SetLocalScale(scale);
        }
    }

    if (isTopDown)
    {
        if (animationEngine != AnimationEngine::SpritesStandard && animationEngine != AnimationEngine::SpritesComplex &&
            animationEngine != AnimationEngine::SpriteSheetKit)
        {
            spriteChild->SetRotation(GetTransform()->Rotation());
            spriteChild->RotateAround(GetTransform()->Position(), Math::right, 90);
        }
        else
        {
            Vector3 angles = spriteChild->EulerAngles();
            angles.x = 90;
            spriteChild->SetEulerAngles(angles);
        }
        return;
    }
    if (is2D)
    {
        // The world rotation, since the root yaws to face even in 2D: a local reset would draw the sprite edge-on.
        spriteChild->SetRotation(Math::identity);
        return;
    }

    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    if (!mainCamera)
        return;
    const Ref<Engine::Transform> view = mainCamera->Transform();
    switch (rotateSprite3D)
    {
    case RotateSprite3D::CameraFacingDirection:
    {
        const Vector3 cameraAngles = view->EulerAngles();
        const Vector3 own = spriteChild->EulerAngles();
        spriteChild->SetEulerAngles({cameraAngles.x, cameraAngles.y, own.z});
        break;
    }
    case RotateSprite3D::RelativePositionToCamera:
    {
        const Vector3 direction = GetTransform()->Position() - view->Position();
        if (Math::SqrMagnitude(direction) > 0)
            spriteChild->SetForward(Math::Normalized(direction));
        break;
    }
    case RotateSprite3D::FullCameraRotation: spriteChild->SetEulerAngles(view->EulerAngles()); break;
    }
}

bool Char::CanSaveCustomState() const
{
    return !GetAnimator() || GetGameObject()->GetComponent<RememberAnimator>();
}

void Char::Describe(TypeBuilder<Char>& type)
{
    type.Field("animationEngine", &Char::animationEngine)
        .Field("charState", &Char::charState)
        .Field("isRunning", &Char::isRunning)
        .Field("isJumping", &Char::isJumping)
        .Field("customAnimationClass", &Char::customAnimationClass)
        .Field("talkingAnimation", &Char::talkingAnimation)
        .Field("separateTalkingLayer", &Char::separateTalkingLayer)
        .Field("idleAnim", &Char::idleAnim)
        .Field("walkAnim", &Char::walkAnim)
        .Field("runAnim", &Char::runAnim)
        .Field("talkAnim", &Char::talkAnim)
        .Field("turnLeftAnim", &Char::turnLeftAnim)
        .Field("turnRightAnim", &Char::turnRightAnim)
        .Field("headLookLeftAnim", &Char::headLookLeftAnim)
        .Field("headLookRightAnim", &Char::headLookRightAnim)
        .Field("headLookUpAnim", &Char::headLookUpAnim)
        .Field("headLookDownAnim", &Char::headLookDownAnim)
        .Field("upperBodyBone", &Char::upperBodyBone)
        .Field("leftArmBone", &Char::leftArmBone)
        .Field("rightArmBone", &Char::rightArmBone)
        .Field("neckBone", &Char::neckBone)
        .Field("animCrossfadeSpeed", &Char::animCrossfadeSpeed)
        .Field("moveSpeedParameter", &Char::moveSpeedParameter)
        .Field("verticalMovementParameter", &Char::verticalMovementParameter)
        .Field("isGroundedParameter", &Char::isGroundedParameter)
        .Field("jumpParameter", &Char::jumpParameter)
        .Field("turnParameter", &Char::turnParameter)
        .Field("talkParameter", &Char::talkParameter)
        .Field("directionParameter", &Char::directionParameter)
        .Field("angleParameter", &Char::angleParameter)
        .Field("headYawParameter", &Char::headYawParameter)
        .Field("headPitchParameter", &Char::headPitchParameter)
        .Field("expressionParameter", &Char::expressionParameter)
        .Field("phonemeParameter", &Char::phonemeParameter)
        .Field("headLayer", &Char::headLayer)
        .Field("mouthLayer", &Char::mouthLayer)
        .Field("customAnimator", &Char::customAnimator)
        .Field("animatorIsOnRoot", &Char::animatorIsOnRoot)
        .Field("ikHeadTurning", &Char::ikHeadTurning)
        .Field("spriteChild", &Char::spriteChild)
        .Field("turn2DCharactersIn3DSpace", &Char::turn2DCharactersIn3DSpace)
        .Field("idleAnimSprite", &Char::idleAnimSprite)
        .Field("walkAnimSprite", &Char::walkAnimSprite)
        .Field("runAnimSprite", &Char::runAnimSprite)
        .Field("talkAnimSprite", &Char::talkAnimSprite)
        .Field("lockScale", &Char::lockScale)
        .Field("spriteScale", &Char::spriteScale)
        .Field("lockDirection", &Char::lockDirection)
        .Field("spriteDirection", &Char::spriteDirection)
        .Field("spriteAngle", &Char::spriteAngle)
        .Field("doDirections", &Char::doDirections)
        .Field("doDiagonals", &Char::doDiagonals)
        .Field("crossfadeAnims", &Char::crossfadeAnims)
        .Field("frameFlipping", &Char::frameFlipping)
        .Field("flipFrames", &Char::flipFrames)
        .Field("flipCustomAnims", &Char::flipCustomAnims)
        .Field("angleSnapping", &Char::angleSnapping)
        .Field("rotateSprite3D", &Char::rotateSprite3D)
        .Field("walkSpeedScale", &Char::walkSpeedScale)
        .Field("runSpeedScale", &Char::runSpeedScale)
        .Field("reverseSpeedFactor", &Char::reverseSpeedFactor)
        .Field("walkSound", &Char::walkSound)
        .Field("runSound", &Char::runSound)
        .Field("soundChild", &Char::soundChild)
        .Field("motionControl", &Char::motionControl)
        .Field("speechLabel", &Char::speechLabel)
        .Field("lineID", &Char::lineID)
        .Field("speechColor", &Char::speechColor)
        .Field("portraitIcon", &Char::portraitIcon)
        .Field("speechMenuPlacement", &Char::speechMenuPlacement)
        .Field("speechAudioSource", &Char::speechAudioSource)
        .Field("textScrollClip", &Char::textScrollClip)
        .Field("turningAngleThreshold", &Char::turningAngleThreshold)
        .Field("rootTurningFactor", &Char::rootTurningFactor)
        .Field("turnSpeed", &Char::turnSpeed)
        .Field("acceleration", &Char::acceleration)
        .Field("deceleration", &Char::deceleration)
        .Field("turnBeforeWalking", &Char::turnBeforeWalking)
        .Field("runDistanceThreshold", &Char::runDistanceThreshold)
        .Field("antiGlideMode", &Char::antiGlideMode)
        .Field("retroPathfinding", &Char::retroPathfinding)
        .Field("ignoreGravity", &Char::ignoreGravity)
        .Field("freezeRigidbodyWhenIdle", &Char::freezeRigidbodyWhenIdle)
        .Field("useRigidbodyForMovement", &Char::useRigidbodyForMovement)
        .Field("useRigidbody2DForMovement", &Char::useRigidbody2DForMovement)
        .Field("doWallReduction", &Char::doWallReduction)
        .Field("wallLayer", &Char::wallLayer)
        .Field("wallDistance", &Char::wallDistance)
        .Field("wallReductionOnlyParameter", &Char::wallReductionOnlyParameter)
        .Field("groundCheckLayerMask", &Char::groundCheckLayerMask)
        .Field("headTurnSpeed", &Char::headTurnSpeed)
        .Field("headIKTurnFactor", &Char::headIKTurnFactor)
        .Field("bodyIKTurnFactor", &Char::bodyIKTurnFactor)
        .Field("eyesIKTurnFactor", &Char::eyesIKTurnFactor)
        .Field("leftHandBone", &Char::leftHandBone)
        .Field("rightHandBone", &Char::rightHandBone)
        .Field("useExpressions", &Char::useExpressions)
        .Field("expressions", &Char::expressions)
        .Field("mapExpressionsToShapeable", &Char::mapExpressionsToShapeable)
        .Field("expressionGroupID", &Char::expressionGroupID)
        .Field("lipSyncGroupID", &Char::lipSyncGroupID)
        .Field("lipSyncBlendShapeSpeedFactor", &Char::lipSyncBlendShapeSpeedFactor);
}
ENGINE_REGISTER(Char);

} // namespace Ovix
