/*
 * Controls a tween animation held by one of two component types and can wait for it to finish. The
 * first Run checks the settings, then Drive carries out the command; for the three play commands
 * Started may set isRunning. Later calls go to CheckDone, which polls the object's tweens until
 * those with the chosen ID are done.
 */
#include "porting/actions/OvixTweenAnimation.h"

#include "engine/tween/TweenPlayer.h"
#include "engine/tween/Tweens.h"
#include "porting/presentation/TweenAnimation.h"

namespace Kestrum
{

using Engine::Tween;
using Engine::TweenFilter;

OvixTweenAnimation::OvixTweenAnimation()
    : Ovix::Action(Ovix::ActionCategory::Custom, "Tween Animation", "Control animation")
{}

float OvixTweenAnimation::Run()
{
    if (isRunning)
        return CheckDone();

    if (!Chosen())
    {
        LogWarning("Set animation object for " + ActionName());
        return 0;
    }
    // Required for all commands, though Rewind, Pause and Stop act on the animation without
    // passing the ID.
    if (_animationID.empty())
    {
        LogWarning("Set animation ID for " + ActionName());
        return 0;
    }
    return _animationType == AnimationType::KestrumTweenAnimation ? RunKSTweenAnimation() : RunPackageTweenAnimation();
}

float OvixTweenAnimation::RunPackageTweenAnimation()
{
    return Drive(*_animation, _animation->Loops());
}

float OvixTweenAnimation::RunKSTweenAnimation()
{
    return Drive(*_ksAnimation, _ksAnimation->loops());
}

// A template because the two animation types offer the same calls without being handled through a
// common base here; only the loop count is read differently, so the callers pass it in.
template <class Animation>
float OvixTweenAnimation::Drive(Animation& animation, int loops)
{
    switch (_action)
    {
    case Action::Restart: animation.RestartById(_animationID); return Started();
    case Action::PlayForward:
        // Turned forwards first, so that it plays after a backwards play too.
        Engine::Tweens::PlayForward(TweenFilter::Of(animation.GetGameObject(), _animationID));
        return Started();
    case Action::PlayBackward: animation.PlayBackwardsById(_animationID); return Started();
    case Action::Rewind: animation.Rewind(); return 0;
    case Action::Pause: animation.Pause(); return 0;
    case Action::Stop:
        // An endless tween has no end to complete to.
        if (loops < 0)
            animation.Rewind();
        else
            animation.Complete();
        return 0;
    }
    return 0;
}

float OvixTweenAnimation::Started()
{
    // Without willWait isRunning stays unset, so CheckDone is never reached and the list moves on
    // while the tween plays.
    if (!willWait)
        return 0;
    isRunning = true;
    return defaultPauseTime;
}
float OvixTweenAnimation::CheckDone()
{
    // If the component has gone during the wait, the list is emptied, both counts below stay 0 and
    // the wait ends.
    const Ref<Component> component = Chosen();
    if (component)
        Engine::Tweens::Collect(TweenFilter::Of(component->GetGameObject()), _tweens);
    else
        _tweens.clear();

    int withId = 0;
    int done = 0;
    for (const Ref<Tween>& tween : _tweens)
    {
        if (!tween || tween->Id() != _animationID)
            continue;
        ++withId;
        if (IsDone(*tween))
            ++done;
    }
    // Three matching tweens with two done keep waiting. No matching tween at all gives 0 and 0,
    // which counts as finished.
    if (withId != done)
        return defaultPauseTime;
    isRunning = false;
    return 0;
}

bool OvixTweenAnimation::IsDone(const Tween& tween) const
{
    // A backwards play ends at the tween's start, so it is recognised by having stopped there with
    // no time elapsed, not by completion.
    if (_action == Action::PlayBackward)
        return tween.IsBackwards() && !tween.IsPlaying() && tween.Elapsed() <= 0;
    return tween.IsComplete();
}

Ref<Component> OvixTweenAnimation::Chosen() const
{
    if (_animationType == AnimationType::KestrumTweenAnimation)
        return _ksAnimation;
    return _animation;
}

std::string OvixTweenAnimation::ActionName() const
{
    return Name().empty() ? title : Name();
}

void OvixTweenAnimation::Describe(TypeBuilder<OvixTweenAnimation>& type)
{
    type.Base<Ovix::Action>()
        .Field("_animationType", &OvixTweenAnimation::_animationType)
        .Field("_action", &OvixTweenAnimation::_action)
        .Field("_animation", &OvixTweenAnimation::_animation)
        .Field("_ksAnimation", &OvixTweenAnimation::_ksAnimation)
        .Field("_animationID", &OvixTweenAnimation::_animationID);
}
ENGINE_REGISTER(OvixTweenAnimation);

} // namespace Kestrum
