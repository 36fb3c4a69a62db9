#pragma once

#include "engine/tween/Tweens.h"
#include "porting/presentation/ValueActuatorBase.h"

namespace Kestrum
{

/// An actuator of a colour property, all four channels, through the package's colour tween.
template <class TTarget>
class ColorValueActuator : public ValueActuatorBase<TTarget, Engine::Color>
{
public:
    using ValueActuatorBase<TTarget, Engine::Color>::ValueActuatorBase;

    Engine::ValueTween<Engine::Color>& CreateConcreteTween() override { return this->MakeTween(); }
};

} // namespace Kestrum
