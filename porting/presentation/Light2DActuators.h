/*
 * Lets tweens drive the values of a 2D light. Two templates take the light's member as a template
 * argument, one as a field pointer and the other as a getter and setter pair, so each alias at the
 * end is a full actuator without code of its own. Colour has a separate class because its value
 * type differs. The float and colour bases supply the tween, and the classes here say only how a
 * value is read and written.
 */
#pragma once

#include "engine/render/Light2D.h"
#include "porting/presentation/ColorValueActuator.h"
#include "porting/presentation/FloatValueActuator.h"

namespace Kestrum
{

/// An actuator of one float that a 2D light keeps as a field. A light that is gone reads 0 and takes nothing.
template <float Engine::Light2D::*field>
class Light2DFieldActuator : public FloatValueActuator<Engine::Ref<Engine::Light2D>>
{
public:
    using FloatValueActuator<Engine::Ref<Engine::Light2D>>::FloatValueActuator;

    float GetValue() const override { return _targetObject ? (*_targetObject).*field : 0.f; }
    void SetValue(float value) override
    {
        // Checked on each write, since the light can go away while a tween still runs.
        if (_targetObject)
            (*_targetObject).*field = value;
    }
};

/// An actuator of one float that a 2D light reads and writes through a getter and a setter.
template <float (Engine::Light2D::*getter)() const, void (Engine::Light2D::*setter)(float)>
class Light2DPropertyActuator : public FloatValueActuator<Engine::Ref<Engine::Light2D>>
{
public:
    using FloatValueActuator<Engine::Ref<Engine::Light2D>>::FloatValueActuator;

    // Get() yields the plain pointer that ->* works on, and the inner brackets are needed because
    // a call binds tighter than ->*.
    float GetValue() const override { return _targetObject ? (_targetObject.Get()->*getter)() : 0.f; }
    void SetValue(float value) override
    {
        // Goes through the light's setter, so whatever that does besides storing the value happens
        // on each write.
        if (_targetObject)
            (_targetObject.Get()->*setter)(value);
    }
};

// Reads and writes the whole colour at once. A light that is gone reads white, not 0 as in the
// float actuators, and writes to it are dropped.
class Light2DColorActuator : public ColorValueActuator<Engine::Ref<Engine::Light2D>>
{
public:
    using ColorValueActuator<Engine::Ref<Engine::Light2D>>::ColorValueActuator;

    Engine::Color GetValue() const override { return _targetObject ? _targetObject->color : Engine::Color::white; }
    void SetValue(Engine::Color value) override
    {
        if (_targetObject)
            _targetObject->color = value;
    }
};

using Light2DIntensityActuator = Light2DFieldActuator<&Engine::Light2D::intensity>;
using Light2DPointLightInnerAngleActuator = Light2DFieldActuator<&Engine::Light2D::pointLightInnerAngle>;
using Light2DPointLightOuterAngleActuator = Light2DFieldActuator<&Engine::Light2D::pointLightOuterAngle>;
using Light2DPointLightInnerRadiusActuator = Light2DFieldActuator<&Engine::Light2D::pointLightInnerRadius>;
using Light2DPointLightOuterRadiusActuator = Light2DFieldActuator<&Engine::Light2D::pointLightOuterRadius>;
using Light2DShadowIntensityActuator =
    Light2DPropertyActuator<&Engine::Light2D::ShadowIntensity, &Engine::Light2D::SetShadowIntensity>;
using Light2DShadowVolumeIntensityActuator =
    Light2DPropertyActuator<&Engine::Light2D::ShadowVolumeIntensity, &Engine::Light2D::SetShadowVolumeIntensity>;

} // namespace Kestrum
