#include "framework/characters/Char.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/AnimEngine.h"
#include "framework/characters/Player.h"
#include "framework/core/AdvGame.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/VaraZirizev.h"

#include <cmath>

namespace Ovix
{

namespace
{

constexpr float degreesPerRadian = 57.29578f;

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

bool Char::IsPlayer() const
{
    return dynamic_cast<const Player*>(this) != nullptr;
}

std::string Char::AnimEngineClassName() const
{
    if (animationEngine != AnimationEngine::Custom)
        return "AnimEngine_" + std::string(Engine::EnumName(animationEngine));
    return customAnimationClass.empty() ? std::string("AnimEngine") : customAnimationClass;
}

AnimEngine* Char::GetAnimEngine()
{
    if (!animEngine || animEngine->Type().name != AnimEngineClassName())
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
    const std::string className = AnimEngineClassName();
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

Ref<Engine::Animator> Char::GetAnimator() const
{
    if (customAnimator)
        return customAnimator;
    if (const Ref<Engine::Animator> own = GetComponent<Engine::Animator>())
        return own;
    if (spriteChild)
        return spriteChild->GetGameObject()->GetComponent<Engine::Animator>();
    return {};
}

Ref<Engine::Animation> Char::GetAnimation() const
{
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

void Char::SetLookDirection(Vector3 direction, bool isInstant)
{
    // TODO(Char): turn toward it, at once when isInstant.
    (void)isInstant;
    lookDirection = Vector3(direction.x, 0, direction.z);
}

float Char::GetMoveSpeed(bool reduceNonFacing) const
{
    // TODO(Char): no speed while closing in on an exact destination, and the wall reduction.
    if (isReversing)
        return -moveSpeed * reverseSpeedFactor;
    return reduceNonFacing ? moveSpeed * nonFacingFactor : moveSpeed;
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

    const Vector3 facing = Math::Normalized(GetTransform()->Forward());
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
        .Field("runSound", &Char::runSound);
}
ENGINE_REGISTER(Char);

} // namespace Ovix
