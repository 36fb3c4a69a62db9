/*
 * Builds the tween that moves one property of a 2D light towards the end value set on the
 * component. CreateTween chooses an actuator class from _target and gives it the light, the
 * matching end value and the duration. Actuate and Idle both turn their actuator into a concrete
 * tween and pass it through Made before returning it. Idle is the fallback when there is nothing
 * to animate.
 */
#include "porting/presentation/Light2DTweener.h"

#include "engine/core/Log.h"
#include "engine/render/Light2D.h"
#include "porting/presentation/IdleActuator.h"
#include "porting/presentation/Light2DActuators.h"

#include <fmt/format.h>

namespace Kestrum
{

// Actuator has to be named by the caller, while Value is deduced from the end value: float for the
// numeric targets, Engine::Color for the colour.
template <class Actuator, class Value>
Ref<Engine::Tween> Light2DTweener::Actuate(Ref<Engine::Light2D> light, Value endValue)
{
    const auto actuator = std::make_shared<Actuator>(light, endValue, _duration);
    return Made(actuator->CreateConcreteTween());
}

Ref<Engine::Tween> Light2DTweener::Idle()
{
    const auto actuator = std::make_shared<IdleActuator>(0.f, 1.f, _duration);
    return Made(actuator->CreateConcreteTween());
}

Ref<Engine::Tween> Light2DTweener::CreateTween()
{
    // Tested before the light is looked up, so that a tweener meant to be idle gives no warning on
    // an object without a light.
    if (_target == Target::None)
        return Idle();
    const Ref<Engine::Light2D> light = GetComponent<Engine::Light2D>();
    if (!light)
    {
        // Still a timer, so that the events and the lists that wait for it end.
        Engine::Log::Warning(
            fmt::format("{}: Light2DTweener has no Light2D on its object to animate, and only keeps time",
                        GetGameObject()->Path()),
            this);
        return Idle();
    }
    switch (_target)
    {
    case Target::Intensity: return Actuate<Light2DIntensityActuator>(light, _endValueFloat);
    case Target::Color: return Actuate<Light2DColorActuator>(light, _endValueColor);
    case Target::PointLightInnerAngle: return Actuate<Light2DPointLightInnerAngleActuator>(light, _endValueFloat);
    case Target::PointLightOuterAngle: return Actuate<Light2DPointLightOuterAngleActuator>(light, _endValueFloat);
    case Target::PointLightInnerRadius: return Actuate<Light2DPointLightInnerRadiusActuator>(light, _endValueFloat);
    case Target::PointLightOuterRadius: return Actuate<Light2DPointLightOuterRadiusActuator>(light, _endValueFloat);
    case Target::ShadowIntensity: return Actuate<Light2DShadowIntensityActuator>(light, _endValueFloat);
    case Target::ShadowVolumeIntensity: return Actuate<Light2DShadowVolumeIntensityActuator>(light, _endValueFloat);
    case Target::None: break;
    }
    // A _target outside the enum, such as 9, matches no case and also becomes a plain timer.
    return Idle();
}

void Light2DTweener::Describe(TypeBuilder<Light2DTweener>& type)
{
    type.Base<TweenAnimationComponentBase>()
        .Field("_target", &Light2DTweener::_target)
        .Field("_endValueFloat", &Light2DTweener::_endValueFloat)
        .Field("_endValueColor", &Light2DTweener::_endValueColor);
}
ENGINE_REGISTER(Light2DTweener);

} // namespace Kestrum
