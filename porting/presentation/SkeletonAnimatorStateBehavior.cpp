/*
 * Starts a skeleton animation on the track with the animator layer's number whenever the animator
 * enters this state. The first entry looks up the skeleton component and the animation through
 * Setup, and later entries reuse both. OnStateEnter then replaces what the track plays and applies
 * the speed and transition time to the new entry.
 */
#include "porting/presentation/SkeletonAnimatorStateBehavior.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Kestrum
{

void SkeletonAnimatorStateBehavior::Describe(TypeBuilder<SkeletonAnimatorStateBehavior>& type)
{
    type.Base<Engine::StateMachineBehaviour>()
        .Field("AnimationName", &SkeletonAnimatorStateBehavior::AnimationName)
        .Field("Speed", &SkeletonAnimatorStateBehavior::Speed)
        .Field("TransitionTime", &SkeletonAnimatorStateBehavior::TransitionTime)
        .Field("Loop", &SkeletonAnimatorStateBehavior::Loop);
}
ENGINE_REGISTER(SkeletonAnimatorStateBehavior);

void SkeletonAnimatorStateBehavior::Setup(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo)
{
    _skeletonAnimation = animator.GetComponent<Engine::SkeletonAnimation>();
    std::string name = AnimationName;
    // Only without a set name are the controller's clips searched, through all layers. The loops
    // do not break; the name.empty() test inside makes the first match win.
    if (name.empty() && animator.controller)
        for (const Engine::AnimatorController::Layer& layer : animator.controller->layers)
            for (const Engine::AnimatorController::State& state : layer.states)
                if (name.empty() && state.clip && stateInfo.IsName(state.clip->Name()))
                    name = state.clip->Name();
    _animation = _skeletonAnimation && _skeletonAnimation->skeletonData
                     ? _skeletonAnimation->skeletonData->FindAnimation(name)
                     : nullptr;
}

void SkeletonAnimatorStateBehavior::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                                 int layer)
{
    // Repeated on each entry until a skeleton component is found. After that, a changed
    // AnimationName has no effect.
    if (!_skeletonAnimation)
        Setup(animator, stateInfo);
    if (!_skeletonAnimation)
        return;
    Engine::SkeletonAnimationState& state = _skeletonAnimation->GetAnimationState();
    std::shared_ptr<Engine::TrackEntry> entry;
    // With no animation to play, the track is emptied at once, so the previous state's animation
    // does not carry on.
    if (!_animation)
        entry = state.SetEmptyAnimation(layer, 0);
    else if (state.GetCurrent(layer))
        entry = state.SetAnimation(layer, _animation->name, Loop);
    else
    {
        // An unused track first gets an empty entry with the animation queued behind it, so that
        // the animation has something to mix from.
        state.SetEmptyAnimation(layer, 0);
        entry = state.AddAnimation(layer, _animation->name, Loop, 0);
    }
    if (!entry)
        return;
    entry->timeScale = Speed;
    // Zero counts as a set value and gives a mix of no length; only negative values leave the
    // entry's own.
    if (TransitionTime >= 0)
        entry->mixDuration = TransitionTime;
}

void SkeletonAnimatorStateBehavior::OnStateMachineEnter(Engine::Animator& /*animator*/, int /*layer*/)
{
    Engine::Log::Info("SkeletonAnimatorStateBehavior[" + AnimationName + "] OnStateMachineEnter");
}

} // namespace Kestrum
