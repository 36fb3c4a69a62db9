#pragma once

#include "framework/characters/SpriteDirectionData.h"
#include "framework/core/Vocabulary.h"

#include <memory>
#include <string>

namespace Engine
{
class Animation;
class AnimationClip;
class Animator;
class AudioClip;
} // namespace Engine

namespace Ovix
{

class AnimEngine;
enum class CharDirection;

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

/// What a character is doing.
enum class CharState
{
    Idle = 0,
    Custom = 1,
    Move = 2,
    Decelerate = 3,
};

/// Whether talking plays the standard talk animation or leaves the face to its own controls.
enum class TalkingAnimation
{
    Standard = 0,
    CustomFace = 1,
};

/// Which side's sprite animations are mirrored to show the other side.
enum class Ovix_2DFrameFlipping
{
    None = 0,
    LeftMirrorsRight = 1,
    RightMirrorsLeft = 2,
};

/// How a sprite child turns toward the camera in 3D scenes.
enum class RotateSprite3D
{
    CameraFacingDirection = 0,
    RelativePositionToCamera = 1,
    FullCameraRotation = 2,
};

/// How a sprite angle is rounded.
enum class AngleSnapping
{
    None = 0,
    NinetyDegrees = 1,
    FortyFiveDegrees = 2,
};

/// The base of every character: movement along paths, turning and animation. The state handler drives it.
class Char : public Component
{
public:
    // State.
    CharState charState = CharState::Idle;
    bool isJumping = false;
    bool isTalking = false;
    bool isUnderTimelineControl = false;
    /// The timeline shot that animates the character in 2D; while one is set the shot moves the character.
    Ref<Object> activeCharacterAnimation2DShot;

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
    int headLayer = 0;
    int mouthLayer = 0;
    /// The animator to drive, when it is not the one on the object or its sprite child.
    Ref<Engine::Animator> customAnimator;
    bool animatorIsOnRoot = false;
    bool ikHeadTurning = false;

    // Sprites.
    /// The object below the root that carries the sprite renderer.
    Ref<Transform> spriteChild;
    bool turn2DCharactersIn3DSpace = true;
    std::string idleAnimSprite = "idle";
    std::string walkAnimSprite = "walk";
    std::string runAnimSprite = "run";
    std::string talkAnimSprite = "talk";
    bool lockScale = false;
    float spriteScale = 1;
    bool lockDirection = false;
    /// The suffix of the direction shown.
    std::string spriteDirection = "D";
    /// Degrees in the camera's view: 0 facing the camera, 90 screen-left, 180 away, 270 screen-right.
    float spriteAngle = 0;
    bool doDirections = true;
    bool doDiagonals = false;
    bool crossfadeAnims = false;
    Ovix_2DFrameFlipping frameFlipping = Ovix_2DFrameFlipping::None;
    /// The animation shown is the mirrored side's.
    bool flipFrames = false;
    bool flipCustomAnims = false;
    AngleSnapping angleSnapping = AngleSnapping::None;
    RotateSprite3D rotateSprite3D = RotateSprite3D::CameraFacingDirection;
    Vector3 originalScale{1, 1, 1};

    // Speeds.
    float walkSpeedScale = 2;
    float runSpeedScale = 6;
    float reverseSpeedFactor = 1;
    /// In walk units: 1 is walking pace.
    float moveSpeed = 0;
    bool isRunning = false;
    bool isReversing = false;
    float turnFloat = 0;
    /// Where the character turns to; its y is 0.
    Vector3 lookDirection{0, 0, 1};
    float nonFacingFactor = 1;
    /// The change of the y position since the last frame.
    float heightChange = 0;
    Ref<Engine::AudioClip> walkSound;
    Ref<Engine::AudioClip> runSound;

    // Lip sync, as its player leaves them for the frame.
    /// Lip sync shows its frames through the animation engine.
    bool lipSyncGameObject = false;
    int lipSyncFrame = 0;
    /// The lip-sync frame as a part of the talk animation's length.
    float lipSyncNormalised = 0;

    Char();
    ~Char() override;

    bool IsPlayer() const;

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
    Ref<Engine::Animation> GetAnimation() const;

    /// Drops the legacy clips that play on the base layer; the sprite names stay as they are.
    void ResetBaseClips();
    /// Keeps the direction to turn to, flat.
    void SetLookDirection(Vector3 direction, bool isInstant);

    /// The speed that animations show: negative while reversing; with `reduceNonFacing`, slowed while not facing
    /// the way it goes.
    float GetMoveSpeed(bool reduceNonFacing = false) const;
    virtual float GetTurnFloat() const { return turnFloat; }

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
    // TODO(Char): call PrepareSpriteChild from the update and the turns, UpdateSpriteChild from the late update, and
    // InitSpriteChild at wake-up, with SceneSettings::IsTopDown() and IsEngine2D().
    /// Works out the sprite angle and direction from the facing.
    void PrepareSpriteChild(bool isTopDown, bool is2D);
    /// Mirrors and turns the sprite child toward the camera.
    void UpdateSpriteChild(bool isTopDown, bool is2D);

    // The steps of one frame, called by the state handler.
    virtual void _Update() {}
    virtual void _LateUpdate() {}
    virtual void _FixedUpdate() {}

    static void Describe(TypeBuilder<Char>& type);

private:
    std::unique_ptr<AnimEngine> animEngine;
    SpriteDirectionData spriteDirectionData;
};

} // namespace Ovix
