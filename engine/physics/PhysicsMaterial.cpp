/*
 * Registers the surface material as an asset type and ties its three numbers to their field names
 * in content.
 */
#include "engine/physics/PhysicsMaterial.h"

namespace Engine
{

void PhysicsMaterial::Describe(TypeBuilder<PhysicsMaterial>& type)
{
    type.Base<Asset>()
        .Field("dynamicFriction", &PhysicsMaterial::dynamicFriction)
        .Field("staticFriction", &PhysicsMaterial::staticFriction)
        .Field("bounciness", &PhysicsMaterial::bounciness);
}
ENGINE_REGISTER(PhysicsMaterial);

} // namespace Engine
