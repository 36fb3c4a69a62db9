// The character's animation: what its engine plays each frame, and the engine, animator and clips behind it.

#include "framework/characters/Char.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "framework/characters/AnimEngine.h"
#include "framework/core/AdvGame.h"
#include "framework/core/OvixDebug.h"

#include <cmath>

namespace Ovix
{

// Chooses what the character's engine plays from its movement, turning and talking state, and
// keeps that engine in step with the settings. AnimUpdate gets the engine through GetAnimEngine,
// which calls for a rebuild only when the chosen kind or custom class differs from the one last
// tried; with no engine, nothing plays. Lip sync and head turning come first, so an active 2D shot
// holds back only the body, the vertical movement and the hand controllers. ResetAnimator renews
// the cached animator and animation, which the getters prefer to a fresh search.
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
    // A jump outranks charState, so a character who jumps while moving plays the jump and no
    // movement sounds.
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
        // Turning outranks talking: a character who talks while turning on the spot plays the
        // turn, and the talk follows once IsTurning ends.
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

std::string Char::AnimEngineClassName() const
{
    return AnimEngine::ClassName(animationEngine, customAnimationClass);
}

// The custom class name counts only for the Custom kind, so changing it under another kind
// rebuilds nothing.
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
    // The attempt is recorded before creation. If the class cannot be created, the settings still
    // match afterwards, so the warning comes once and not on every GetAnimEngine call.
    animEngineTried = true;
    animEngineKind = animationEngine;
    animEngineCustomClass = customAnimationClass;
    // Different settings can name the same class; the present engine then stays, and Declare is
    // not run on it again.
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
    // Both caches must be emptied first, or GetAnimator and GetAnimation would hand back the old
    // references.
    _animator = {};
    _animation = {};
    _animator = GetAnimator();
    _animation = GetAnimation();
    if (IsActiveAndEnabled())
        ListenForIK();
}

Ref<Engine::Animator> Char::GetAnimator() const
{
    // customAnimator is tested before the cache, so it takes effect even while _animator still
    // holds another one.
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

} // namespace Ovix
