#pragma once

#include "engine/core/Registry.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine
{

/// Holds back the light of 2D point lights whose shadow intensity is above 0: behind it, away from each light, the
/// light falls by the light's shadow intensity; on its own area, by the light's shadow volume intensity. Its shape is a
/// polygon in its object's space, or the box round its object's renderer when it has none.
class ShadowCaster2D : public Component
{
public:
    std::vector<Vector2> shape;
    bool castsShadows = true;

    /// The shape in the world, wound anticlockwise; empty when there is none.
    const std::vector<Vector2>& WorldShape();

    static Registry<ShadowCaster2D>& Enabled();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<ShadowCaster2D>& type);

private:
    /// Kept between frames, so that a frame at rest allocates nothing.
    std::vector<Vector2> world;
};

} // namespace Engine
