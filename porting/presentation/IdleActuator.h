#pragma once

#include "porting/presentation/FloatValueActuator.h"

namespace Kestrum
{

/// Tweens a number of its own that nothing shows: a timer whose callbacks and events run as any tween's do.
class IdleActuator : public FloatValueActuator<float>
{
public:
    using FloatValueActuator<float>::FloatValueActuator;

    float GetValue() const override { return _targetObject; }
    void SetValue(float value) override { _targetObject = value; }
};

} // namespace Kestrum
