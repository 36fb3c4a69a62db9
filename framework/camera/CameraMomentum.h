#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The velocity of a camera axis that dragging or an input axis turns or pans: input speeds it up, no input lets it
/// coast to a stop, and a limited axis eases off as it nears the end it moves towards.
class CameraMomentum
{
public:
    /// With input, towards `topSpeed` in the input's direction, the sooner the larger the input; without, towards 0.
    static float Accelerate(float delta, float input, float topSpeed, float acceleration, float deceleration,
                            float deltaTime);
    /// Scales the velocity down within `easeDistance` of the end it moves towards. The position moves by minus the
    /// velocity, or by the velocity when inverted.
    static float EaseNearLimits(float delta, float position, bool invert, float min, float max, float easeDistance);
};

} // namespace Ovix
