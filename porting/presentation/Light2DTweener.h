#pragma once

#include "engine/core/Color.h"
#include "porting/presentation/TweenAnimationComponentBase.h"

namespace Engine
{
class Light2D;
}

namespace Kestrum
{

/// A tween component for the 2D light on its object: its intensity, colour, cone angles, radii or shadow strengths.
/// With the target None, or without a light, it is a timer of its duration whose callbacks and events still run.
class Light2DTweener : public TweenAnimationComponentBase
{
public:
    enum class Target
    {
        None = 0,
        Intensity = 1,
        Color = 2,
        PointLightInnerAngle = 3,
        PointLightOuterAngle = 4,
        PointLightInnerRadius = 5,
        PointLightOuterRadius = 6,
        ShadowIntensity = 7,
        ShadowVolumeIntensity = 8,
    };

    Target _target = Target::Intensity;
    /// For every target but None and Color.
    float _endValueFloat = 1;
    Engine::Color _endValueColor = Engine::Color::white;

    bool IsIdleTarget() const override { return _target == Target::None; }
    bool CanBeFrom() const override { return true; }
    bool CanBeRelative() const override { return true; }
    /// Which end value the editor shows.
    bool IsEndValueFloat() const { return _target != Target::None && _target != Target::Color; }
    bool IsEndValueColor() const { return _target == Target::Color; }

    static void Describe(TypeBuilder<Light2DTweener>& type);

protected:
    Ref<Engine::Tween> CreateTween() override;

private:
    template <class Actuator, class Value>
    Ref<Engine::Tween> Actuate(Ref<Engine::Light2D> light, Value endValue);
    Ref<Engine::Tween> Idle();
};

} // namespace Kestrum
