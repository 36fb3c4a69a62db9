#pragma once

#include "framework/characters/Expression.h"
#include "framework/characters/Hand.h"
#include "framework/characters/IKLimbController.h"
#include "framework/characters/LipSyncShape.h"
#include "framework/characters/SpriteDirectionData.h"
#include "framework/core/ITranslatable.h"
#include "framework/core/LerpUtils.h"
#include "framework/core/Vocabulary.h"
#include "framework/interface/CursorIconBase.h"

#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine
{
class Animation;
class AnimationClip;
class Animator;
class AudioClip;
class AudioSource;
class CapsuleCollider;
class CharacterController;
class Collider;
class Director;
class Rigidbody;
class Rigidbody2D;
class SpriteRenderer;
class Sprite;
} // namespace Engine

namespace Ovix
{

class ActionListAsset;
class AnimEngine;
class Cutscene;
class FollowSortingMap;
class LipSyncTexture;
class Paths;
class Shapeable;
class Sound;
class Speech;
enum class PathSpeed;

/// How a character's animation is driven.
enum class AnimationEngine
{
    Legacy = 0,
    SpriteSheetKit = 1,
    SpritesStandard = 2,
    Animator = 3,
    SpritesComplex = 4,
    Custom = 5,
};

enum class CharDirection;

/// What a character is doing: standing, playing a custom animation, moving, or slowing to a stop.
enum class CharState
{
    Idle = 0,
    Custom = 1,
    Move = 2,
    Decelerate = 3,
};

/// Who moves a character: the framework along its paths, the framework only turning it, or a script.
enum class MotionControl
{
    Automatic = 0,
    JustTurning = 1,
    Manual = 2,
};

/// Whether talking plays the standard talk animation or leaves the face to its own controls.
enum class TalkingAnimation
{
    Standard = 0,
    CustomFace = 1,
};

/// Which side's animations a sprite character mirrors for the other side.
enum class Ovix_2DFrameFlipping
{
    None = 0,
    LeftMirrorsRight = 1,
    RightMirrorsLeft = 2,
};

/// How a sprite angle is snapped.
enum class AngleSnapping
{
    None = 0,
    NinetyDegrees = 1,
    FortyFiveDegrees = 2,
};

/// How a sprite child turns toward the camera in 3D scenes.
enum class RotateSprite3D
{
    CameraFacingDirection = 0,
    RelativePositionToCamera = 1,
    FullCameraRotation = 2,
};

/// What a character's head turns toward: nothing, the hotspot under the pointer, or a target set by a script.
enum class HeadFacing
{
    None = 0,
    Hotspot = 1,
    Manual = 2,
};

/// What moves the character when its animation carries root motion.
enum class RootMotionType
{
    None = 0,
    TwoD = 1,
    ThreeD = 2,
};

/// The base of every character: movement along paths, turning and animation. The state handler drives it.
class Char : public Component, public ITranslatable
{
public:
    // State.
    CharState charState = CharState::Idle;
    MotionControl motionControl = MotionControl::Automatic;
    bool isJumping = false;
    bool isTalking = false;
    bool isUnderTimelineControl = false;
    /// The timeline shot that animates the character in 2D; while one is set the shot moves the character.
    Ref<Object> activeCharacterAnimation2DShot;

    // Identity and speech.
    /// The display name; empty means the object's name.
    std::string speechLabel;
    int lineID = -1;
    /// The translation line of the name in use.
    int displayLineID = -1;
    Color speechColor{1, 1, 1, 1};
    /// The portrait's picture, shown beside the character's lines.
    CursorIconBase portraitIcon;
    Ref<Transform> speechMenuPlacement;
    Ref<Engine::AudioSource> speechAudioSource;
    Ref<Sound> speechSound;
    Ref<Engine::AudioClip> textScrollClip;

    // Animation.
    AnimationEngine animationEngine = AnimationEngine::SpritesStandard;
    /// The engine's class name for the Custom kind.
    std::string customAnimationClass;
    TalkingAnimation talkingAnimation = TalkingAnimation::Standard;
    bool separateTalkingLayer = false;
    Ref<Engine::AnimationClip> idleAnim;
    Ref<Engine::AnimationClip> walkAnim;
    Ref<Engine::AnimationClip> runAnim;
    Ref<Engine::AnimationClip> talkAnim;
    Ref<Engine::AnimationClip> turnLeftAnim;
    Ref<Engine::AnimationClip> turnRightAnim;
    Ref<Engine::AnimationClip> headLookLeftAnim;
    Ref<Engine::AnimationClip> headLookRightAnim;
    Ref<Engine::AnimationClip> headLookUpAnim;
    Ref<Engine::AnimationClip> headLookDownAnim;
    Ref<Transform> upperBodyBone;
    Ref<Transform> leftArmBone;
    Ref<Transform> rightArmBone;
    Ref<Transform> neckBone;
    /// Seconds.
    float animCrossfadeSpeed = 0.2f;
    std::string moveSpeedParameter = "Speed";
    std::string verticalMovementParameter;
    std::string isGroundedParameter;
    std::string jumpParameter;
    std::string turnParameter;
    std::string talkParameter = "IsTalking";
    std::string directionParameter = "Direction";
    std::string angleParameter = "Angle";
    std::string headYawParameter;
    std::string headPitchParameter;
    std::string expressionParameter;
    std::string phonemeParameter;
    /// 0 to 1: the share of turning left to the animator's root motion.
    float rootTurningFactor = 0;
    int headLayer = 0;
    int mouthLayer = 0;
    /// The animator to drive, when it is not the one on the object or its sprite child.
    Ref<Engine::Animator> customAnimator;
    bool animatorIsOnRoot = false;
    /// Degrees: a smaller difference to the look direction is no turn.
    float turningAngleThreshold = 4;
    /// Found at wake-up: the animator and the legacy animation that the engine plays.
    Ref<Engine::Animator> _animator;
    Ref<Engine::Animation> _animation;

    // Sprites.
    /// The object below the root that carries the sprite renderer.
    Ref<Transform> spriteChild;
    Ref<Engine::SpriteRenderer> _spriteRenderer;
    bool turn2DCharactersIn3DSpace = true;
    RotateSprite3D rotateSprite3D = RotateSprite3D::CameraFacingDirection;
    std::string idleAnimSprite = "idle";
    std::string walkAnimSprite = "walk";
    std::string runAnimSprite = "run";
    std::string talkAnimSprite = "talk";
    bool lockScale = false;
    float spriteScale = 1;
    bool lockDirection = false;
    /// The suffix shown now.
    std::string spriteDirection = "D";
    Ref<FollowSortingMap> followSortingMap;
    /// Degrees in the camera's view: 0 facing the camera, 90 screen-left, 180 away, 270 screen-right.
    float spriteAngle = 0;
    bool doDirections = true;
    bool doDiagonals = false;
    bool crossfadeAnims = false;
    Ovix_2DFrameFlipping frameFlipping = Ovix_2DFrameFlipping::None;
    bool flipCustomAnims = false;
    /// The animation shown is the mirrored side's.
    bool flipFrames = false;
    /// The local scale at wake-up.
    Vector3 originalScale{1, 1, 1};
    AngleSnapping angleSnapping = AngleSnapping::None;
    std::string currentSpriteName;

    // Speeds.
    /// World units a second at walking pace.
    float walkSpeedScale = 2;
    float runSpeedScale = 6;
    float reverseSpeedFactor = 1;
    /// A negative value makes every turn instant.
    float turnSpeed = 7;
    float acceleration = 6;
    /// 0 or less: `acceleration` serves.
    float deceleration = 0;
    bool turnBeforeWalking = false;
    float runDistanceThreshold = 1;
    /// Move only when the sprite frame changes.
    bool antiGlideMode = false;
    bool retroPathfinding = false;
    float sortingMapScale = 1;
    /// In walk units: 1 is walking pace.
    float moveSpeed = 0;
    bool isRunning = false;
    bool isReversing = false;
    Vector3 moveDirection{0, 0, 0};
    /// Where the character turns to; its y is 0.
    Vector3 lookDirection{0, 0, 0};
    /// The rotation the character turns toward this frame.
    Quaternion newRotation{1, 0, 0, 0};
    float turnFloat = 0;
    float nonFacingFactor = 1;
    /// The velocity applied this frame.
    Vector3 newVel{0, 0, 0};

    // Exact stopping.
    Vector3 exactDestination{0, 0, 1234.5f};
    bool isExactLerping = false;
    float lastDist = std::numeric_limits<float>::infinity();

    // Paths.
    /// Rebuilt from each route the navigation answers; added at wake-up when missing.
    Ref<Paths> ownPath;
    Ref<Paths> activePath;
    int targetNode = 0;
    int prevNode = 0;
    bool pausePath = false;
    /// Game time at which a pause without a list ends.
    float pausePathTime = 0;
    /// The list run at a node, while the character waits for it.
    Ref<Cutscene> nodeCutscene;
    Ref<ActionListAsset> nodeActionListAsset;
    /// The path interrupted last, for resuming.
    Ref<Paths> lastPathActivePath;
    int lastPathTargetNode = 0;
    int lastPathPrevNode = 0;
    /// Seconds until the route is asked again; −1 means never.
    float pathfindUpdateTime = 0;
    bool isTurningBeforeWalking = false;
    bool tankTurning = false;

    // Physics.
    bool ignoreGravity = false;
    bool freezeRigidbodyWhenIdle = false;
    bool useRigidbodyForMovement = true;
    bool useRigidbody2DForMovement = false;
    Ref<Engine::Rigidbody> _rigidbody;
    Ref<Engine::Rigidbody2D> _rigidbody2D;
    /// Taken from the 2D body at wake-up; 1 when that is 0 or less.
    float originalGravityScale = 1;
    Ref<Engine::Collider> _collider;
    Ref<Engine::CapsuleCollider> capsuleCollider;
    /// Every capsule in the children, for the first-person ground test.
    std::vector<Ref<Engine::CapsuleCollider>> capsuleColliders;
    Ref<Engine::CharacterController> _characterController;
    /// The layers that count as ground.
    LayerMask groundCheckLayerMask{1};
    /// The facing of a character that cannot turn its object; see CanPhysicallyRotate.
    Quaternion actualRotation{1, 0, 0, 0};
    Vector3 actualForward{0, 0, 1};
    Vector3 actualRight{1, 0, 0};

    // Walls.
    bool doWallReduction = false;
    std::string wallLayer = "Default";
    float wallDistance = 0.5f;
    bool wallReductionOnlyParameter = true;
    float wallReductionFactor = 1;
    Vector3 wallRayOrigin{0, 0, 0};
    float wallRayForward = 0;

    // Height.
    float prevHeight = 0;
    /// The change of the y position since the last frame.
    float heightChange = 0;

    // Audio.
    Ref<Engine::AudioClip> walkSound;
    Ref<Engine::AudioClip> runSound;
    Ref<Sound> soundChild;
    Ref<Engine::AudioSource> audioSource;

    // Head.
    Ref<Transform> headTurnTarget;
    Vector3 headTurnTargetOffset{0, 0, 0};
    HeadFacing headFacing = HeadFacing::None;
    /// x yaw, y pitch.
    Vector2 targetHeadAngles{0, 0};
    Vector2 actualHeadAngles{0, 0};
    /// 0..1.
    float headTurnWeight = 0;
    float headTurnSpeed = 4;
    /// Turn the head by the animator's look-at IK.
    bool ikHeadTurning = false;
    float headIKTurnFactor = 1;
    float bodyIKTurnFactor = 0;
    float eyesIKTurnFactor = 1;
    bool timelineHeadTurnOverride = false;
    Ref<Transform> timelineHeadTurnTarget;
    Vector3 timelineHeadTurnTargetOffset{0, 0, 0};
    float timelineHeadTurnWeight = 0;

    // Hands.
    Ref<Transform> leftHandBone;
    Ref<Transform> rightHandBone;
    Ref<GameObject> leftHandHeldObject;
    Ref<GameObject> rightHandHeldObject;
    IKLimbController leftHandIKController;
    IKLimbController rightHandIKController;

    // Expressions.
    bool useExpressions = false;
    std::vector<std::shared_ptr<Expression>> expressions;
    std::shared_ptr<Expression> currentExpression;
    bool mapExpressionsToShapeable = false;
    /// The shape group whose keys show the expressions.
    int expressionGroupID = 0;
    /// The blend-shape keys on the object or in its children.
    Ref<Shapeable> shapeable;

    // Lip sync.
    bool isLipSyncing = false;
    /// In time order; the first is the frame showing.
    std::vector<LipSyncShape> lipSyncShapes;
    /// The shape group that holds one key per phoneme.
    int lipSyncGroupID = 0;
    float lipSyncBlendShapeSpeedFactor = 1;
    Ref<LipSyncTexture> lipSyncTexture;

    static constexpr Vector3 defaultExactDestination{0, 0, 1234.5f};

    Char();
    ~Char() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    virtual bool IsPlayer() const;
    virtual bool CanBeDirectControlled() const { return false; }

    // The steps of one frame, called by the state handler.
    virtual void _Update();
    virtual void _LateUpdate();
    virtual void _FixedUpdate();

    // Paths.
    void SetPath(Ref<Paths> path);
    void SetPath(Ref<Paths> path, PathSpeed speed);
    void SetPath(Ref<Paths> path, PathSpeed speed, int newTargetNode, int newPrevNode);
    void SetPath(Ref<Paths> path, int newTargetNode, int newPrevNode);
    void SetPath(Ref<Paths> path, int newTargetNode, int newPrevNode, bool affectY);
    void MoveToPoint(Vector3 point, bool run = false, bool usePathfinding = false);
    /// Walks the points as its own path; with `allowUpdating` the route is asked again at the settings' rate.
    void MoveAlongPoints(std::span<const Vector3> points, bool run, bool allowUpdating = true);
    virtual void EndPath();
    /// Nothing when `optionalPath` is given and another path is active.
    void EndPath(Ref<Paths> optionalPath, bool stopTurningToo);
    void Halt(bool haltTurning = true);
    void StartDecelerating();
    void ForceIdle();
    void ResumeLastPath();
    void SetLastPath(Ref<Paths> path, int newTargetNode, int newPrevNode);
    void ReverseDirection();
    void PausePath(float pauseTime);
    void PausePath(float pauseTime, Ref<Cutscene> cutscene);
    void PausePath(float pauseTime, Ref<ActionListAsset> actionListAsset);
    Ref<Paths> GetPath() const { return activePath; }
    int GetTargetNode() const { return targetNode; }
    int GetPreviousNode() const { return prevNode; }
    Ref<Paths> GetLastPath() const { return lastPathActivePath; }
    int GetLastTargetNode() const { return lastPathTargetNode; }
    int GetLastPrevNode() const { return lastPathPrevNode; }
    bool IsPathfinding() const;
    bool IsMovingAlongPath() const;
    bool WillStopAtNextNode() const;
    /// The target node's position, or the path's last with `wantFinalDestination`; the own position without a path.
    Vector3 GetTargetPosition(bool wantFinalDestination = false) const;
    float GetTargetDistance() const;
    void RecalculateActivePathfind();
    /// The frame's step along the active path: pauses, arrival at the target node and the next node.
    void PathUpdate();

    // Turning.
    /// Keeps the direction to turn to, flat.
    void SetLookDirection(Vector3 direction, bool isInstant);
    void SetMoveDirection(Vector3 direction, bool useSmoothing = false);
    void SetMoveDirectionAsForward();
    void SetMoveDirectionAsBackward();
    void SetRotation(Quaternion rotation);
    /// Degrees about world up.
    void SetRotation(float angle);
    void StopTurning();
    void Turn(bool isInstant);
    bool IsTurning() const;
    bool IsTurningBeforeWalking();
    /// Radians from the forward vector to the look direction.
    float GetAngleDifference() const;
    virtual float GetTurnFloat() const { return turnFloat; }
    Quaternion GetFrameRotation() const { return newRotation; }
    Quaternion GetTargetRotation() const;
    virtual void StopTankTurning() {}

    // Movement.
    /// Moves at once; with `recalculateActivePathFind` the route is asked again from there.
    void Teleport(Vector3 position, bool recalculateActivePathFind = false);
    /// The speed that animations show: negative while reversing; with `reduceNonFacing`, slowed while not facing
    /// the way it goes.
    float GetMoveSpeed(bool reduceNonFacing = false);
    float GetTargetSpeed() const;
    virtual void Accelerate();
    float GetDeceleration() const;
    Vector3 GetMoveDirection() const { return moveDirection; }
    bool IsReversing() const { return isReversing; }
    float GetHeightChange() const { return heightChange; }
    MotionControl GetMotionControl() const { return motionControl; }
    bool IsJumping() const { return isJumping; }
    /// Sprite characters that stay flat in 2D keep their facing apart from the object's rotation.
    bool CanPhysicallyRotate() const;
    Quaternion TransformRotation() const;
    Vector3 TransformForward() const;
    Vector3 TransformRight() const;

    // Identity.
    std::string GetName(int languageNumber = 0) const;
    void SetName(const std::string& newName, int newLineID);
    /// Sprite characters stand unless they jump; others without a way to test the ground do not.
    bool IsGrounded(bool reportError = false) const;
    void OnEnterTimeline(Ref<Engine::Director> director, int trackIndex);
    void OnExitTimeline(Ref<Engine::Director> director, int trackIndex);

    /// Locks the order, or the layer, through the sorting-map follower, or sets them on the renderers without one.
    void SetSorting(int order);
    void SetSorting(const std::string& layerName);
    void ReleaseSorting();
    void SetSpeechVolume(float volume);

    /// The display name, for translation.
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;
    /// 0..1 of the view, y down; behind the camera x is mirrored when kept on screen, else put far off it.
    Vector2 GetSpeechScreenPosition(bool keepWithinScreen) const;
    /// The first running line that this character speaks, or none.
    std::shared_ptr<Speech> GetCurrentSpeech() const;
    /// The current expression's portrait when it has a picture, else the character's own.
    const CursorIconBase& GetPortrait() const;
    /// The part of the portrait's texture to show, 0..1.
    Rect GetAnimatedPortraitRect() const;
    /// Whether the mouth moves on the portrait's frames while speaking.
    bool LipSyncsToPortrait() const;
    Ref<Engine::Sprite> GetPortraitSprite() const;

    // Head.
    /// Parents the object to that hand's bone at its origin and remembers it as held there; false, with a warning,
    /// without the bone.
    bool HoldObject(Ref<GameObject> object, Hand hand);
    virtual void SetHeadTurnTarget(Ref<Transform> target, Vector3 offset, bool isInstant,
                                   HeadFacing facing = HeadFacing::Manual);
    void ClearHeadTurnTarget(bool isInstant);
    /// Clears only a target of that kind.
    void ClearHeadTurnTarget(bool isInstant, HeadFacing facing);
    /// The point looked at, or zero without a facing.
    Vector3 GetHeadTurnTarget() const;
    bool IsMovingHead() const;
    /// The head goes to its target angles at once.
    void SnapHeadMovement();
    /// A timeline looks through the animator's IK at the target, with the offset in the target's space; no target
    /// releases the override.
    void SetTimelineHeadTurnOverride(Ref<Transform> target, Vector3 offset, float weight);
    void ReleaseTimelineHeadTurnOverride();
    /// Lets go of the objects held in either hand that are still below the character.
    void ReleaseHeldObjects();
    IKLimbController& LeftHandIKController() { return leftHandIKController; }
    IKLimbController& RightHandIKController() { return rightHandIKController; }

    // Expressions.
    /// 99 for "None"; 0 when no expression has the label.
    int GetExpressionID(const std::string& label) const;
    /// The current expression's, or 0 without one.
    int GetExpressionID() const;
    /// 99 clears the expression.
    void SetExpression(int ID);
    void ClearExpression();
    std::shared_ptr<Expression> CurrentExpression() const { return currentExpression; }
    Ref<Shapeable> GetShapeable() const { return shapeable; }

    // Lip sync.
    /// Takes the line's shapes, timed from now.
    void StartLipSync(std::vector<LipSyncShape> shapes);
    void StopLipSync();
    /// The frame's step while talking: once the shape showing has had its time, the mouth moves on to the next.
    void ProcessLipSync();
    /// The frame showing while talking, else 0.
    int GetLipSyncFrame() const;
    /// The frame showing as a part of the phoneme list, 0..1.
    float GetLipSyncNormalised() const;
    /// Lip sync also drives the character's own animation, not the portrait alone.
    bool LipSyncGameObject() const;

    /// Ends the talking state and the speech audio that plays.
    void StopSpeaking();
    /// The point that speech hangs over, in the world.
    Vector3 GetSpeechWorldPosition() const;

    // Engine.
    /// The engine of the chosen kind, made first when it is missing or of another kind. Null when its class cannot
    /// be made.
    AnimEngine* GetAnimEngine();
    /// Changes the kind, and for Custom the class, and makes the engine anew when needed.
    void SetAnimEngine(AnimationEngine kind, std::string_view customClassName = {});
    void ResetAnimationEngine();
    /// The class name of the chosen kind.
    std::string AnimEngineClassName() const;
    /// The custom animator, else the one on the object, else the one on the sprite child.
    Ref<Engine::Animator> GetAnimator() const;
    /// Whether a custom animation can be saved: a character driven by an animator needs its RememberAnimator to
    /// bring the animator's state back, while the other engines keep their clip names themselves.
    bool CanSaveCustomState() const;
    Ref<Engine::Animation> GetAnimation() const;
    /// Finds the animator and the legacy animation again, after either was added or removed.
    void ResetAnimator();
    /// Drops the legacy clips that play on the base layer; the sprite names stay as they are.
    void ResetBaseClips();
    RootMotionType GetRootMotionType() const;

    // Sprites.
    /// Made from `doDirections` and `doDiagonals` when missing or not upgraded.
    SpriteDirectionData& GetSpriteDirectionData();
    float GetSpriteAngle() const { return spriteAngle; }
    /// "_" and the suffix, or empty.
    std::string GetSpriteDirection(bool ignoreFrameFlipping = false) const;
    /// With `ignoreFrameFlipping` the true facing, the mirroring undone.
    std::string GetSpriteDirectionSuffix(bool ignoreFrameFlipping = false) const;
    /// For animators: D 0, L 1, R 2, U 3, DL 4, DR 5, UL 6, UR 7.
    int GetSpriteDirectionInt(bool ignoreFrameFlipping = false) const;
    /// Locks the direction.
    void SetSpriteDirection(CharDirection direction);
    /// The locked direction with its mirroring undone, so that a load shows the same facing.
    std::string GetSpriteDirectionToSave() const;
    void UpdateFrameFlipping(bool ignoreLockDirectionOption = false);
    static float FlattenSpriteAngle(float angle, AngleSnapping snapping);
    void InitSpriteChild();
    /// Works out the sprite angle and direction from the facing.
    void PrepareSpriteChild(bool isTopDown, bool is2D);
    /// Mirrors and turns the sprite child toward the camera.
    void UpdateSpriteChild(bool isTopDown, bool is2D);

    static void Describe(TypeBuilder<Char>& type);

protected:
    /// What a save keeps of the head target and the sorting, alike for players and other characters.
    struct SavedHeadAndSorting
    {
        bool isHeadTurning = false;
        int headTargetID = 0;
        Vector3 headTargetOffset{0, 0, 0};
        bool lockSorting = false;
        int sortingOrder = 0;
        std::string sortingLayer;
        bool followSortingMap = false;
        int customSortingMapID = 0;
    };
    /// `owner` opens the warnings of what cannot be saved: "The Player", "The NPC Bob".
    SavedHeadAndSorting SaveHeadAndSorting(const std::string& owner) const;
    /// Looks at the saved target again at once, or looks ahead when none was saved or it is gone.
    void LoadHeadTurnTarget(bool isHeadTurning, int headTargetID, Vector3 offset);
    /// The saved sorting lock, with its order and layer; without a lock the sorting follows the map again.
    void LoadSortingLock(const SavedHeadAndSorting& saved);
    /// Every sorting follower in the children follows the scene's map, or the saved one when it is still there.
    void LoadSortingMaps(const SavedHeadAndSorting& saved);
    /// The hands' saved reach, taken back only when the animation engine has IK, whose pass alone moves the hands.
    void LoadHandIKStates(std::string_view left, std::string_view right);
    /// The walk and run sounds and the portrait by their saved asset keys; an empty or unknown key keeps what is set.
    void LoadSoundsAndPortrait(std::string_view walkKey, std::string_view runKey, std::string_view portraitKey);

    /// The base steps of a frame, after those of the kinds of character.
    void BaseUpdate();
    /// After a node is reached or a pause ends: takes the path's next node.
    void SetNextNodes(bool justResumedPath);
    void TurnBeforeWalking();
    bool ExactDestinationApplies() const;
    void ResetExactDestination() { exactDestination = defaultExactDestination; }

private:
    /// Whether the engine, or the failure to make one, is of the kind and class chosen now. Asked every frame, so it
    /// builds no name, and a class that cannot be made is warned of once.
    bool AnimEngineMatches() const;
    /// The wall ray starts at the edge of the character's own collider.
    void SetWallRayFromCollider();
    /// Whether ground on `groundCheckLayerMask` lies just under the collider.
    bool TouchesGround(Ref<Engine::Collider> collider) const;
    void UpdateWallReduction();
    void OnInitialiseScene();
    /// A body moves the character rather than its transform.
    bool UsesRigidbody() const;
    bool UsesRigidbody2D() const;
    void PhysicsUpdate();
    void RigidbodyMove();
    /// Moving only when the sprite frame changes: the frame shows the same sprite as at the last move.
    bool SameSpriteAsLastMove();
    void PlayStandardSounds();
    void StopStandardSounds();
    void AnimUpdate();
    void SpeedUpdate();
    void MoveUpdate();
    void MoveController(Engine::CharacterController& controller, float step);
    void Decelerate();
    void AccurateAcc(float targetSpeed, bool canStop);
    void ApplyTurn(bool fromFixedStep);
    float ScriptTurningFactor() const;
    float NonFacingReduction() const;
    void SetRotationDirect(Quaternion rotation);
    void UsePoints(std::vector<Vector3> points, bool run, bool usedNavigation, bool allowUpdating);
    Engine::Task RunListAfter(float delay, Ref<Cutscene> cutscene, Ref<ActionListAsset> asset);
    /// The first step of a frame: the angles that the head turns to, and how much it turns.
    void CalculateHeadTurn();
    /// x yaw and y pitch toward the head target, in the units that the engine or the IK takes.
    Vector2 HeadAnglesToTarget() const;
    /// Turns the head by the engine, and the shown angles on toward the target ones.
    void AnimateHeadTurn();
    /// The neck bone's position, or the character's raised to about its neck.
    Vector3 NeckPosition() const;
    /// The look-at point and the hands' goals, once the animator has set the pose.
    void OnAnimatorIK();
    void ListenForIK();

    std::unique_ptr<AnimEngine> animEngine;
    /// What the engine was made for, or tried for.
    bool animEngineTried = false;
    AnimationEngine animEngineKind = AnimationEngine::SpritesStandard;
    std::string animEngineCustomClass;
    SpriteDirectionData spriteDirectionData;
    Engine::TaskHandle nodeListTask;
    LerpUtils::FloatLerp turnFloatLerp{false};
    LerpUtils::FloatLerp lookAngleLerp{false};
    LerpUtils::FloatLerp linearLookAngleLerp{true};
    LerpUtils::FloatLerp nonFacingLerp{false};
    LerpUtils::FloatLerp wallLerp{false};
    LerpUtils::FloatLerp speedLerp{false};
    LerpUtils::Vector3Lerp exactPositionLerp{false};
    LerpUtils::FloatLerp headTurnWeightLerp{false};
    LerpUtils::Vector2Lerp targetHeadAnglesLerp{false};
    LerpUtils::Vector2Lerp actualHeadAnglesLerp{false};
    Engine::Subscription animatorIKSubscription;
    /// Game time at which the lip-sync shapes of the line began.
    float lipSyncStartTime = 0;
};

} // namespace Ovix
