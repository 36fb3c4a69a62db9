#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/skeleton/SkeletonData.h"
#include "porting/core/Vocabulary.h"

namespace Engine
{
class SkeletonAnimation;
}

namespace Kestrum
{

/// Plays a skeletal animation when its animator state is entered: the one named like the state (or a named one), on
/// the track numbered like the animator layer, with the state's speed, loop and transition time.
class SkeletonAnimatorStateBehavior final : public Engine::StateMachineBehaviour
{
public:
    /// Empty: the animator clip named like the state.
    std::string AnimationName;
    float Speed = 1;
    /// Below 0 keeps the runtime's mix.
    float TransitionTime = -1;
    bool Loop = false;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layer) override;
    void OnStateMachineEnter(Engine::Animator& animator, int layer) override;

    static void Describe(TypeBuilder<SkeletonAnimatorStateBehavior>& type);

private:
    void Setup(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo);

    Ref<Engine::SkeletonAnimation> _skeletonAnimation;
    /// Found once: a name the skeleton lacks is not looked up again.
    const Engine::SkeletonData::Animation* _animation = nullptr;
};

} // namespace Kestrum
