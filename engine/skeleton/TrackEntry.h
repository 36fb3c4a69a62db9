#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <memory>

namespace Engine
{

/// One animation played on a track of an SkeletonAnimationState: set at once, or queued behind the one that plays. A
/// caller may change its time scale, loop and mix duration until it starts, and the time scale and loop after.
class TrackEntry
{
public:
    /// The empty animation when it keys nothing.
    const SkeletonData::Animation& Animation() const { return *animation; }
    const std::string& AnimationName() const { return animation->name; }
    bool IsEmptyAnimation() const { return animation == &EmptyAnimation(); }
    /// Keys nothing; its name is "<empty>".
    static const SkeletonData::Animation& EmptyAnimation();
    int TrackIndex() const { return trackIndex; }

    bool loop = false;
    /// How fast the track's time runs.
    float timeScale = 1;
    /// Seconds over which this entry takes over from the one before it; 0 switches at once.
    float mixDuration = 0;
    /// Seconds after the entry before it started at which a queued entry starts.
    float delay = 0;

    /// Seconds since it started, scaled by its time scale.
    float TrackTime() const { return trackTime; }
    /// Seconds into the animation, wrapped or held at its end.
    float AnimationTime() const;
    /// 0..1: how far this entry has taken over from the one before it.
    float MixAlpha() const;
    /// The entry it is taking over from; null once the mix has ended.
    const std::shared_ptr<TrackEntry>& MixingFrom() const { return mixingFrom; }

private:
    friend class SkeletonAnimationState;

    const SkeletonData::Animation* animation = nullptr;
    int trackIndex = 0;
    float trackTime = 0;
    float mixTime = 0;
    std::shared_ptr<TrackEntry> mixingFrom;
    std::shared_ptr<TrackEntry> next;
};

} // namespace Engine
