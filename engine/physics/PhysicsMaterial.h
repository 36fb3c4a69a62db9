#pragma once

#include "engine/assets/Asset.h"

namespace Engine
{

/// How a 3D collider's surface grips and bounces, read from content: {"type": "PhysicsMaterial", "dynamicFriction":
/// 0.2}.
class PhysicsMaterial : public Asset
{
public:
    /// 0 (ice) and up; Bullet uses one friction for sliding and resting alike, so the dynamic one serves.
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    /// 0 (no bounce) to 1 (all the speed kept).
    float bounciness = 0;

    static void Describe(TypeBuilder<PhysicsMaterial>& type);
};

} // namespace Engine
