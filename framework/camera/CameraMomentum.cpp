/*
 * Works out the next velocity of a camera axis from its arguments alone, so the caller must keep
 * the velocity between frames.
 */
#include "framework/camera/CameraMomentum.h"

#include <cmath>

namespace Ovix
{

float CameraMomentum::Accelerate(float delta, float input, float topSpeed, float acceleration, float deceleration,
                                 float deltaTime)
{
    if (Math::Approximately(input, 0))
        return Math::Lerp(delta, 0, deceleration * deltaTime);
    const float target = input > 0 ? topSpeed : -topSpeed;
    return Math::Lerp(delta, target, acceleration * deltaTime * std::abs(input));
}

float CameraMomentum::EaseNearLimits(float delta, float position, bool invert, float min, float max, float easeDistance)
{
    if (delta == 0)
        return delta;
    const bool towardsMax = invert ? delta > 0 : delta < 0;
    // With max 10, position 8 and easeDistance 4 the velocity is halved; at 10 it is 0, and beyond
    // that its sign flips.
    if (towardsMax && max - position < easeDistance)
        return delta * (max - position) / easeDistance;
    if (!towardsMax && min - position > -easeDistance)
        return delta * (min - position) / -easeDistance;
    return delta;
}

} // namespace Ovix
