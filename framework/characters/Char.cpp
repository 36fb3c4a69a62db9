#include "framework/characters/Char.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "framework/characters/AnimEngine.h"
#include "framework/characters/Player.h"
#include "framework/core/AdvGame.h"
#include "framework/core/OvixDebug.h"

namespace Ovix
{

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

std::string Char::GetSpriteDirectionSuffix(bool ignoreFrameFlipping) const
{
    std::string suffix = spriteDirection;
    if (!ignoreFrameFlipping || !flipFrames)
        return suffix;
    const auto swap = [&](char from, char to) {
        if (const auto at = suffix.find(from); at != std::string::npos)
            suffix[at] = to;
    };
    if (frameFlipping == Ovix_2DFrameFlipping::LeftMirrorsRight)
        swap('R', 'L');
    else if (frameFlipping == Ovix_2DFrameFlipping::RightMirrorsLeft)
        swap('L', 'R');
    return suffix;
}

std::string Char::GetSpriteDirection(bool ignoreFrameFlipping) const
{
    const std::string suffix = GetSpriteDirectionSuffix(ignoreFrameFlipping);
    return suffix.empty() ? suffix : "_" + suffix;
}

int Char::GetSpriteDirectionInt(bool ignoreFrameFlipping) const
{
    static constexpr std::string_view order[] = {"D", "L", "R", "U", "DL", "DR", "UL", "UR"};
    const std::string suffix = GetSpriteDirectionSuffix(ignoreFrameFlipping);
    for (int i = 0; i < static_cast<int>(std::size(order)); ++i)
        if (suffix == order[i])
            return i;
    return 0;
}

float Char::FlattenSpriteAngle(float angle, AngleSnapping snapping)
{
    const float step = snapping == AngleSnapping::NinetyDegrees      ? 90.0f
                       : snapping == AngleSnapping::FortyFiveDegrees ? 45.0f
                                                                     : 0.0f;
    if (step == 0)
        return angle;
    // Each step owns the half-step below it and the half-step above it, and 360 stands apart from 0.
    for (float snapped = 360; snapped > 0; snapped -= step)
        if (angle > snapped - step / 2)
            return snapped;
    return 0;
}

void Char::Describe(TypeBuilder<Char>& type)
{
    type.Field("animationEngine", &Char::animationEngine)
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
        .Field("doDirections", &Char::doDirections)
        .Field("doDiagonals", &Char::doDiagonals)
        .Field("crossfadeAnims", &Char::crossfadeAnims)
        .Field("frameFlipping", &Char::frameFlipping)
        .Field("angleSnapping", &Char::angleSnapping)
        .Field("walkSpeedScale", &Char::walkSpeedScale)
        .Field("runSpeedScale", &Char::runSpeedScale)
        .Field("reverseSpeedFactor", &Char::reverseSpeedFactor)
        .Field("walkSound", &Char::walkSound)
        .Field("runSound", &Char::runSound);
}
ENGINE_REGISTER(Char);

} // namespace Ovix
