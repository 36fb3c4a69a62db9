#pragma once

#include "framework/actionlists/Action.h"
#include "porting/core/Vocabulary.h"

namespace Engine
{
class SkeletonAnimation;
}

namespace Kestrum
{

/// Starts or stops a skeletal animation on a track of a character's skeleton, and may wait until it is current (start)
/// or gone (stop).
class SkeletalAnim : public Ovix::Action
{
public:
    enum class SkeletalAction
    {
        Start = 0,
        Stop = 1,
    };

    Ref<Engine::SkeletonAnimation> _skeletonAnimation;
    SkeletalAction _action = SkeletalAction::Start;
    std::string _animationName;
    int _trackIndex = 0;
    float _speed = 1;
    /// Seconds; below 0 (start) keeps the runtime's mix, (stop) switches at once.
    float _mixDuration = -1;
    bool _loop = false;

    SkeletalAnim();

    float Run() override;

    /// Start: the track plays the named animation; stop: it does not.
    bool IsActionComplete() const;

    static void Describe(TypeBuilder<SkeletalAnim>& type);

private:
    /// False when a start names an animation that the skeleton lacks, so that there is nothing to wait for.
    bool Control();
};

} // namespace Kestrum
