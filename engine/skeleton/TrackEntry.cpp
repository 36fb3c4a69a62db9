/*
 * Turns an entry's running times into a place in its animation and a mix weight.
 */
#include "engine/skeleton/TrackEntry.h"

#include "engine/core/Math.h"

#include <cmath>

namespace Engine
{

const SkeletonData::Animation& TrackEntry::EmptyAnimation()
{
    static const SkeletonData::Animation empty{.name = "<empty>"};
    return empty;
}

float TrackEntry::AnimationTime() const
{
    const float duration = animation->Duration();
    if (duration <= 0)
        return 0;
    // With a duration of 2, a trackTime of 5 gives 1 looped and 2 held.
    return loop ? std::fmod(trackTime, duration) : std::min(trackTime, duration);
}

float TrackEntry::MixAlpha() const
{
    if (!mixingFrom || mixDuration <= 0)
        return 1;
    return Math::Clamp01(mixTime / mixDuration);
}

} // namespace Engine
