/*
 * Works out how much of a 2D light reaches a point and keeps the list of enabled lights. Falloff
 * multiplies a ramp over distance by a ramp over angle; colour, intensity and shadows play no part
 * in it. OnEnable and OnDisable add the light to the list and take it out again.
 */
#include "engine/render/Light2D.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{

RunLocal<Registry<Light2D>> lights;

/// 1 up to `full`, falling in a straight line to 0 at `none`.
float Ramp(float value, float full, float none)
{
    // Tested first, so that equal limits never lead to a division by zero. Between limits 1 and 3,
    // a value of 2 gives 0.5.
    if (value <= full)
        return 1;
    if (value >= none)
        return 0;
    return 1 - (value - full) / (none - full);
}

} // namespace

void Light2D::SetShadowIntensity(float value)
{
    shadowIntensity = Math::Clamp01(value);
}

void Light2D::SetShadowVolumeIntensity(float value)
{
    shadowVolumeIntensity = Math::Clamp01(value);
}

float Light2D::Falloff(float distance, float angle) const
{
    if (lightType == Light2DType::Global)
        return 1;
    const float outerRadius = std::max(pointLightOuterRadius, 0.f);
    // The outer radius is already at least 0 here, as std::clamp needs its lower bound not to
    // exceed the upper.
    const float innerRadius = std::clamp(pointLightInnerRadius, 0.f, outerRadius);
    // The fields hold the whole width of the cone, but the angle is measured from its axis, hence
    // the halves. Widths of 30 and 90 give 15 and 45, so a point 30 degrees off gets half the
    // light.
    const float outerHalf = std::clamp(pointLightOuterAngle, 0.f, 360.f) / 2;
    const float innerHalf = std::clamp(pointLightInnerAngle, 0.f, 360.f) / 2;
    const float byAngle =
        outerHalf >= 180 && innerHalf >= 180 ? 1 : Ramp(std::abs(angle), std::min(innerHalf, outerHalf), outerHalf);
    return Ramp(distance, innerRadius, outerRadius) * byAngle;
}

Registry<Light2D>& Light2D::Enabled()
{
    return *lights;
}

void Light2D::OnEnable()
{
    Enabled().Add(this);
}

void Light2D::OnDisable()
{
    Enabled().Remove(this);
}

void Light2D::Describe(TypeBuilder<Light2D>& type)
{
    type.Field("lightType", &Light2D::lightType)
        .Field("color", &Light2D::color)
        .Field("intensity", &Light2D::intensity)
        .Field("pointLightInnerAngle", &Light2D::pointLightInnerAngle)
        .Field("pointLightOuterAngle", &Light2D::pointLightOuterAngle)
        .Field("pointLightInnerRadius", &Light2D::pointLightInnerRadius)
        .Field("pointLightOuterRadius", &Light2D::pointLightOuterRadius)
        .Field("shadowIntensity", &Light2D::shadowIntensity)
        .Field("shadowVolumeIntensity", &Light2D::shadowVolumeIntensity);
}
ENGINE_REGISTER(Light2D);

} // namespace Engine
