#pragma once

#include "engine/tween/Tweens.h"
#include "porting/presentation/ValueActuatorBase.h"

namespace Kestrum
{

/// An actuator of a float property, through the package's float tween.
template <class TTarget>
class FloatValueActuator : public ValueActuatorBase<TTarget, float>
{
public:
    using ValueActuatorBase<TTarget, float>::ValueActuatorBase;

    Engine::ValueTween<float>& CreateConcreteTween() override { return this->MakeTween(); }
};

} // namespace Kestrum
