#pragma once

#include "engine/core/Enum.h"

namespace Engine
{

struct AnimationCurve;

/// How a tween's progress is shaped over each loop. Content names them; `CustomCurve` reads the tween's own curve.
enum class Ease
{
    /// The default ease: OutQuad for a value tween, Linear for a sequence.
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    CustomCurve,
};

/// The shapes of the eases, as pure functions of a loop's part done.
namespace Easing
{

/// How far the tween has come (0 at the start, 1 at the end; back and elastic pass beyond) for `t` in [0, 1].
/// `overshoot` shapes the back eases (1.70158) and `period` the elastic ones (0.3); 0 or less takes those defaults.
/// `curve` serves CustomCurve, read over [0, 1]; without one CustomCurve is linear.
float Evaluate(Ease ease, float t, float overshoot = 0, float period = 0, const AnimationCurve* curve = nullptr);

} // namespace Easing

} // namespace Engine
