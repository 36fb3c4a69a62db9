/*
 * Plays an animation on one track of a skeleton or empties that track. The first call of Run goes
 * through Control, which changes the track; if the action is to wait, isRunning turns the later
 * calls into polls of IsActionComplete. The wait is about which animation is current, not about
 * its end, so a started animation may still be playing when the list moves on.
 */
#include "porting/actions/SkeletalAnim.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <fmt/format.h>

namespace Kestrum
{

SkeletalAnim::SkeletalAnim()
    : Action(Ovix::ActionCategory::Custom, "Skeletal Animation Control",
             "Starts or stops an animation on a track of a skeletal character.")
{}

void SkeletalAnim::Describe(TypeBuilder<SkeletalAnim>& type)
{
    type.Base<Ovix::Action>()
        .Field("_skeletonAnimation", &SkeletalAnim::_skeletonAnimation)
        .Field("_action", &SkeletalAnim::_action)
        .Field("_animationName", &SkeletalAnim::_animationName)
        .Field("_trackIndex", &SkeletalAnim::_trackIndex)
        .Field("_speed", &SkeletalAnim::_speed)
        .Field("_mixDuration", &SkeletalAnim::_mixDuration)
        .Field("_loop", &SkeletalAnim::_loop);
}
ENGINE_REGISTER(SkeletalAnim);

float SkeletalAnim::Run()
{
    if (isRunning)
    {
        // A poll must not call Control again: that would restart the animation each time and the
        // wait would keep resetting it.
        if (!IsActionComplete())
            return defaultPauseTime;
        isRunning = false;
        return 0;
    }
    if (!_skeletonAnimation)
    {
        Engine::Log::Warning(fmt::format("{}: no skeleton animation is set", TypeLabel()));
        return 0;
    }
    // A failed start ends the action even when it should wait, since the track would not come to
    // show the name.
    if (!Control() || !willWait)
        return 0;
    isRunning = true;
    return defaultPauseTime;
}

bool SkeletalAnim::Control()
{
    Engine::SkeletonAnimationState& state = _skeletonAnimation->GetAnimationState();
    const std::shared_ptr<Engine::TrackEntry> current = state.GetCurrent(_trackIndex);
    if (_action == SkeletalAction::Stop)
    {
        const int frame = Engine::Time::FrameCount();
        // Only the named animation is stopped. If another one holds the track, neither branch
        // applies and it plays on, and a waiting stop finds itself complete at its first poll.
        if (current && current->AnimationName() == _animationName)
        {
            Engine::Log::Info(
                fmt::format("{} - - - Stopping : \"{}\" on track: {}", frame, _animationName, _trackIndex));
            // The default mix of -1 becomes 0 here, an immediate switch; 0.3 would blend out over
            // 0.3 seconds.
            state.SetEmptyAnimation(_trackIndex, std::max(0.f, _mixDuration));
        }
        else if (!current)
        {
            Engine::Log::Info(fmt::format("{} - - - ! ! ! ! Stopping NOT ACTIVE animation: \"{}\" on track: {}", frame,
                                          _animationName, _trackIndex));
            state.SetEmptyAnimation(_trackIndex, 0);
        }
        return true;
    }
    // A name the skeleton lacks would never become current, so waiting for it would hold the list for ever.
    if (!_skeletonAnimation->skeletonData || !_skeletonAnimation->skeletonData->FindAnimation(_animationName))
    {
        Engine::Log::Warning(fmt::format("{}: {} has no animation named \"{}\"", TypeLabel(),
                                         _skeletonAnimation->Name(), _animationName));
        return false;
    }
    std::shared_ptr<Engine::TrackEntry> entry;
    if (current)
        entry = state.SetAnimation(_trackIndex, _animationName, _loop);
    else
    {
        // On a free track the animation is queued behind an empty one, so that it has something to
        // mix from. It may therefore not be current yet when Control returns, which is what a
        // waiting start polls for.
        state.SetEmptyAnimation(_trackIndex, 0);
        entry = state.AddAnimation(_trackIndex, _animationName, _loop, 0);
    }
    if (!entry)
        return false;
    entry->timeScale = _speed;
    // A mix of exactly 0 also leaves the entry's own duration in place on a start.
    if (_mixDuration > 0)
        entry->mixDuration = _mixDuration;
    return true;
}

bool SkeletalAnim::IsActionComplete() const
{
    if (!_skeletonAnimation)
        return true;
    const std::shared_ptr<Engine::TrackEntry> current = _skeletonAnimation->GetAnimationState().GetCurrent(_trackIndex);
    // An empty track counts as not playing the animation: a stop is then complete, a start is not.
    const bool playsIt = current && current->AnimationName() == _animationName;
    return _action == SkeletalAction::Start ? playsIt : !playsIt;
}

} // namespace Kestrum
