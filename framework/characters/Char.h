#pragma once

#include "framework/characters/SpriteDirectionData.h"
#include "framework/core/Vocabulary.h"

namespace Ovix
{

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

/// What a character is doing.
enum class CharState
{
    Idle = 0,
    Custom = 1,
    Move = 2,
    Decelerate = 3,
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

/// The base of every character: movement along paths, turning and animation. The state handler drives it.
class Char : public Component
{
public:
    AnimationEngine animationEngine = AnimationEngine::SpritesStandard;

    CharState charState = CharState::Idle;
    bool isRunning = false;
    bool isJumping = false;

    // The sprite part: which way a sprite character is shown.

    /// The object below the root that carries the sprite renderer.
    Ref<Engine::Transform> spriteChild;
    /// The suffix shown now.
    std::string spriteDirection = "D";
    /// Degrees in the camera's view: 0 facing the camera, 90 screen-left, 180 away, 270 screen-right.
    float spriteAngle = 0;
    bool lockDirection = false;
    bool doDirections = true;
    bool doDiagonals = false;
    Ovix_2DFrameFlipping frameFlipping = Ovix_2DFrameFlipping::None;
    /// The animation shown is the mirrored side's.
    bool flipFrames = false;
    bool flipCustomAnims = false;
    AngleSnapping angleSnapping = AngleSnapping::None;
    RotateSprite3D rotateSprite3D = RotateSprite3D::CameraFacingDirection;

    bool IsPlayer() const;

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
    SpriteDirectionData spriteDirectionData;
};

} // namespace Ovix
