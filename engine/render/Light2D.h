#pragma once

#include "engine/core/Registry.h"
#include "engine/scene/Component.h"

namespace Engine
{

/// The shapes of 2D light. Parametric, freeform and sprite lights are drawn as point lights of their radii.
enum class Light2DType
{
    Parametric = 0,
    Freeform = 1,
    Sprite = 2,
    Point = 3,
    /// Lights everything the camera sees alike.
    Global = 4,
};

/// A light of the flat world. While any light is enabled, what a camera draws is lit by its lights alone: global lights
/// everywhere, a point light fully within its inner radius and inner angle and fading to nothing at its outer radius
/// and outer angle. A point light shines about its object's up axis (+y). Light of more than 1 brightens the picture,
/// up to twice its own colours.
class Light2D : public Component
{
public:
    Light2DType lightType = Light2DType::Point;
    Color color = Color::white;
    float intensity = 1;
    /// Degrees, the whole width of the cone.
    float pointLightInnerAngle = 360;
    float pointLightOuterAngle = 360;
    /// World units.
    float pointLightInnerRadius = 0;
    float pointLightOuterRadius = 1;

    /// 0..1; how much of the light shadow casters hold back.
    float ShadowIntensity() const { return shadowIntensity; }
    void SetShadowIntensity(float value);
    /// 0..1; how much of the light the caster's own volume holds back.
    float ShadowVolumeIntensity() const { return shadowVolumeIntensity; }
    void SetShadowVolumeIntensity(float value);

    /// 0..1: the share of the full light that reaches a point given as distance and angle off the light's axis, in
    /// degrees.
    float Falloff(float distance, float angle) const;

    /// The enabled lights, in the order in which they were enabled.
    static Registry<Light2D>& Enabled();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Light2D>& type);

private:
    float shadowIntensity = 0;
    float shadowVolumeIntensity = 0;
};

} // namespace Engine
