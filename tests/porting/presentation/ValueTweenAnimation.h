#pragma once

#include "porting/presentation/TweenAnimationComponentBase.h"

/// The least tween component: it moves one float of its own from where it is to `endValue`.
class ValueTweenAnimation : public Kestrum::TweenAnimationComponentBase
{
public:
    float value = 0;
    float endValue = 10;

    bool IsIdleTarget() const override { return false; }
    bool CanBeFrom() const override { return true; }
    bool CanBeRelative() const override { return true; }

    static void Describe(Engine::TypeBuilder<ValueTweenAnimation>& type);

protected:
    Engine::Ref<Engine::Tween> CreateTween() override;
};
