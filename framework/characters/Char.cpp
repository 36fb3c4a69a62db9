// The character's core: its wake-up, its frame, its time under a timeline, a new scene, and its field table.

#include "framework/characters/Char.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/audio/Sound.h"
#include "framework/audio/SoundType.h"
#include "framework/characters/AnimEngine.h"
#include "framework/characters/FollowSortingMap.h"
#include "framework/characters/LipSyncTexture.h"
#include "framework/characters/Paths.h"
#include "framework/characters/Player.h"
#include "framework/characters/Shapeable.h"
#include "framework/core/AdvGame.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Speech.h"

namespace Ovix
{

// Defined here because the header only declares AnimEngine, and destroying the unique_ptr that
// holds it needs the full class.
Char::Char() = default;
Char::~Char() = default;

// Several steps lean on earlier ones: the animation engine must exist before antiGlideMode is
// settled, antiGlideMode decides what happens to a 2D body, and the audio sources are looked up
// before their mixer groups are assigned.
void Char::Awake()
{
    // Starts from the present facing, so that the character does not begin by turning toward the
    // default rotation.
    newRotation = TransformRotation();
    isTalking = false;
    ResetExactDestination();
    _characterController = GetComponent<Engine::CharacterController>();
    _collider = GetComponent<Engine::Collider>();
    capsuleCollider = GetComponent<Engine::CapsuleCollider>();
    capsuleColliders = GetComponentsInChildren<Engine::CapsuleCollider>();
    SetWallRayFromCollider();
    // The character needs a path of its own to hold the routes that navigation answers, so one is
    // added when the object has none.
    ownPath = GetComponent<Paths>();
    if (!ownPath)
        ownPath = GetGameObject()->AddComponent<Paths>();
    // A sorting map scales the character from one, so its authored scale would be applied twice.
    if (GetComponentInChildren<FollowSortingMap>())
        GetTransform()->SetLocalScale(Vector3(1, 1, 1));
    // Must follow the reset above, since _LateUpdate multiplies this value by the map's scale. An
    // authored scale of 2 under a map scale of 0.5 gives 0.5 in the end, not 1.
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
    // Moving by sprite changes needs a sprite-based engine and no root motion. When no engine
    // could be made, the setting is left as it was.
    if (animEngine && !(animEngine->isSpriteBased && GetRootMotionType() == RootMotionType::None))
        antiGlideMode = false;
    // This only warns; the child's position is not corrected.
    if (spriteChild && !Math::Approximately(spriteChild->LocalPosition(), Math::zero))
        OvixDebug::LogWarning("The sprite child of '" + GetGameObject()->Name() +
                                  "' is not positioned at (0,0,0) - is this correct?",
                              Ref<Object>(this));
    // The follower on the sprite child comes first; the wider search through the children is made
    // when that one is missing.
    if (!followSortingMap && spriteChild)
        followSortingMap = spriteChild->GetGameObject()->GetComponent<FollowSortingMap>();
    if (!followSortingMap)
        followSortingMap = GetComponentInChildren<FollowSortingMap>();
    // Without this the first frame would measure from 0, and a character standing at a height of 5
    // would seem to have risen by 5.
    prevHeight = GetTransform()->Position().y;
    displayLineID = lineID;
    _rigidbody = GetComponent<Engine::Rigidbody>();
    // A 3D body wins: with one present the 2D body is not looked up, so _rigidbody2D stays empty
    // and the block below is skipped.
    if (!_rigidbody)
        _rigidbody2D = GetComponent<Engine::Rigidbody2D>();
    if (_rigidbody2D)
    {
        originalGravityScale = _rigidbody2D->gravityScale > 0 ? _rigidbody2D->gravityScale : 1;
        if (SceneSettings::IsEngine2D() && antiGlideMode)
        {
            // A kinematic body is not moved by forces, and clearing the reference makes the
            // character count as having no 2D body from here on. The component itself stays on the
            // object.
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
    // A source assigned beforehand is kept; the one on the object itself is the fallback.
    if (!speechAudioSource)
        speechAudioSource = GetComponent<Engine::AudioSource>();
    if (soundChild)
        audioSource = soundChild->GetComponent<Engine::AudioSource>();
    AdvGame::AssignMixerGroup(speechAudioSource, SoundType::Speech);
    AdvGame::AssignMixerGroup(audioSource, SoundType::SFX);
    if (spriteChild)
    {
        // The renderer is looked up before InitSpriteChild, so that it is already known when the
        // child is set up.
        _spriteRenderer = spriteChild->GetGameObject()->GetComponent<Engine::SpriteRenderer>();
        InitSpriteChild();
    }
}

// Runs at each enabling, so a character switched off and on again is registered anew after
// OnDisable took it out.
void Char::OnEnable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<Char>(this));
    ListenForIK();
    // The character drops its route when the framework is switched off by hand, rather than
    // keeping an active path that nothing advances.
    Listen(EventManager::OnManuallyTurnOvixOff, [this] { EndPath(); });
    Listen(EventManager::OnInitialiseScene, [this] { OnInitialiseScene(); });
}

void Char::OnDisable()
{
    // Ends the animator's IK callback by hand, so that a disabled character no longer sets look-at
    // points or hand goals.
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
        // The head turns first: AnimEngine_SpritesStandard builds the head's state name from
        // headDirection, which is empty until TurnHead has run. Zero angles mean straight ahead,
        // along the body's own sprite angle.
        engine->TurnHead(Vector2(0, 0));
        engine->PlayIdle();
    }
}

bool Char::IsPlayer() const
{
    // Decided by the object's class, so it holds for Player and anything derived from it,
    // whichever character is being controlled.
    return dynamic_cast<const Player*>(this) != nullptr;
}

void Char::_Update()
{
    BaseUpdate();
}

// The order carries data forward: head angles and the sprite direction are worked out before
// AnimUpdate, because sprite engines put the direction into the state names they play.
void Char::BaseUpdate()
{
    CalculateHeadTurn();
    UpdateWallReduction();
    const float y = GetTransform()->Position().y;
    // A difference per frame, not per second: going from 5.0 to 5.2 gives 0.2 at any frame rate.
    // prevHeight has to be replaced after it is read.
    heightChange = y - prevHeight;
    prevHeight = y;
    if (spriteChild && VaraZirizev::GetSettingsManager())
        PrepareSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsEngine2D());
    AnimUpdate();
    SpeedUpdate();
    PathUpdate();
    PhysicsUpdate();
    // With antiGlideMode the move waits for _LateUpdate, since it depends on which sprite the
    // animation shows this frame.
    if (!antiGlideMode)
        MoveUpdate();
}

void Char::_LateUpdate()
{
    const bool hasSettings = VaraZirizev::GetSettingsManager() != nullptr;
    if (antiGlideMode)
    {
        MoveUpdate();
        // The move just made can change how the character stands to the camera, so the angle and
        // direction from _Update are worked out again before the child is mirrored and turned.
        if (spriteChild && hasSettings)
            PrepareSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsEngine2D());
    }
    if (spriteChild && hasSettings)
        UpdateSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsEngine2D());
    if (followSortingMap)
    {
        // A locked scale keeps the spriteScale set last, by a script or by the map, and the map is
        // no longer asked for it.
        if (!lockScale)
            spriteScale = followSortingMap->GetLocalScale();
        // Multiplies the wake-up scale rather than the current one, so the factor does not build
        // up from frame to frame. A factor of 0 or less is ignored and the object keeps the scale
        // it had.
        if (spriteScale > 0)
            GetTransform()->SetLocalScale(originalScale * spriteScale);
        // Unlocked, the map has a separate value for speed, which may differ from its scale.
        // Locked, speed follows the fixed scale, so a character held at half size gets 0.5 here.
        sortingMapScale = lockScale ? spriteScale : followSortingMap->GetLocalSpeed();
    }
}

// Moves and turns a physics body in step with the physics; passing true tells ApplyTurn that it is
// called from the fixed step.
void Char::_FixedUpdate()
{
    RigidbodyMove();
    ApplyTurn(true);
}

void Char::OnEnterTimeline(Ref<Engine::Director> director, int trackIndex)
{
    // Set before the event goes out, so that listeners already find the character under the
    // timeline's control.
    isUnderTimelineControl = true;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnCharacterTimeline(Ref<Char>(this), director, trackIndex, true);
}

void Char::OnExitTimeline(Ref<Engine::Director> director, int trackIndex)
{
    // Cleared first for the same reason: listeners told of the exit see a character that is free
    // again. The final false marks the event as an exit.
    isUnderTimelineControl = false;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnCharacterTimeline(Ref<Char>(this), director, trackIndex, false);
}

void Char::OnInitialiseScene()
{
    // A new scene starts without the locks that scripts of the last one set.
    headFacing = HeadFacing::None;
    StopLipSync();
    lockDirection = false;
    lockScale = false;
    // Releases the follower's lock as well, so that sorting comes from the map again instead of a
    // fixed order or layer.
    if (followSortingMap)
        followSortingMap->lockSorting = false;
}

// The string is the field's name in the table and need not match the member:
// "_spriteDirectionData" stands for spriteDirectionData. Values found at wake-up or worked out
// while running, such as originalScale, activePath and moveSpeed, are not listed, though
// charState, isRunning and isJumping are.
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
        .Field("_spriteDirectionData", &Char::spriteDirectionData)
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
