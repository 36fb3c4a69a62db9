/*
 * Finds the collider behind the part index that Bullet gives with a hit or a contact.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/Collider.h"

namespace Engine
{

PhysicsBody::PhysicsBody() = default;

PhysicsBody::~PhysicsBody() = default;

Ref<Collider> PhysicsBody::Part(int index) const
{
    if (parts.size() == 1)
        return parts.front();
    return index >= 0 && index < static_cast<int>(parts.size()) ? parts[index] : Ref<Collider>{};
}

} // namespace Engine
