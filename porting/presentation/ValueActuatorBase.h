#pragma once

#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"
#include "porting/presentation/IValueActuator.h"

#include <utility>

namespace Kestrum
{

/// An actuator of one value of a target: it tweens from what GetValue reads to `_endValue` over `_duration` seconds,
/// writing each step through SetValue.
template <class TTarget, class TValue>
class ValueActuatorBase : public IValueActuator
{
public:
    TTarget _targetObject{};
    TValue _endValue{};
    float _duration = 1;

    ValueActuatorBase() = default;
    ValueActuatorBase(TTarget target, TValue endValue, float duration)
        : _targetObject(std::move(target)), _endValue(endValue), _duration(duration)
    {}

    Engine::Ref<Engine::Tween> CreateTween() override { return Engine::Ref<Engine::Tween>(&CreateConcreteTween()); }

    /// The tween itself, for callers that shape it further (a from-tween).
    virtual Engine::ValueTween<TValue>& CreateConcreteTween() = 0;
    virtual TValue GetValue() const = 0;
    virtual void SetValue(TValue value) = 0;

protected:
    /// The package's value tween, which holds the actuator for as long as it runs.
    Engine::ValueTween<TValue>& MakeTween()
    {
        std::shared_ptr<ValueActuatorBase> self = std::static_pointer_cast<ValueActuatorBase>(this->shared_from_this());
        return Engine::Tweens::To<TValue>([self] { return self->GetValue(); },
                                          [self](TValue value) { self->SetValue(value); }, _endValue, _duration);
    }
};

} // namespace Kestrum
