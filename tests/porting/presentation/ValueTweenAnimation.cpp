/*
 * Builds a float tween that reads and writes the component's own `value`, and registers the type
 * with its two fields.
 */
#include "tests/porting/presentation/ValueTweenAnimation.h"

Engine::Ref<Engine::Tween> ValueTweenAnimation::CreateTween()
{
    Engine::Ref<ValueTweenAnimation> self(this);
    // Both accessors test the reference first: without a target the getter yields 0 and the setter
    // does nothing.
    return Made(Engine::Tweens::To<float>([self] { return self ? self->value : 0.f; },
                                          [self](float to) {
                                              if (self)
                                                  self->value = to;
                                          },
                                          endValue, _duration));
}

void ValueTweenAnimation::Describe(Engine::TypeBuilder<ValueTweenAnimation>& type)
{
    type.Base<Kestrum::TweenAnimationComponentBase>()
        .Field("value", &ValueTweenAnimation::value)
        .Field("endValue", &ValueTweenAnimation::endValue);
}
ENGINE_REGISTER(ValueTweenAnimation);
