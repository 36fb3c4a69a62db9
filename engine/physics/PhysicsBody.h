#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine
{

class Collider;
class Rigidbody;
class Transform;

/// One object of the Bullet world: a Rigidbody with the solid colliders of its object, or a collider that stands alone.
/// Its shape is a compound whose children are the colliders' shapes, in the order of `parts`.
struct PhysicsBody
{
    PhysicsBody();
    ~PhysicsBody();

    /// The collider that a child shape, or a contact with it, stands for; absent for a bad index. A body of one part
    /// answers it for any index, since Bullet gives a triangle's number for a mesh.
    Ref<Collider> Part(int index) const;

    btCompoundShape compound{false, 0};
    /// The shape of a body without colliders, which meets nothing.
    btEmptyShape nothing;
    /// A btRigidBody for a Rigidbody.
    std::unique_ptr<btCollisionObject> object;
    std::vector<Ref<Collider>> parts;
    Ref<Transform> transform;
    Ref<Rigidbody> rigidbody;
    std::uint32_t poseVersion = 0;
    bool inWorld = false;

    static PhysicsBody* Of(const btCollisionObject* object)
    {
        return object ? static_cast<PhysicsBody*>(object->getUserPointer()) : nullptr;
    }
};

namespace Bullet
{

inline btVector3 From(const glm::vec3& v)
{
    return {v.x, v.y, v.z};
}
inline glm::vec3 To(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion From(const glm::quat& q)
{
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat To(const btQuaternion& q)
{
    return {q.w(), q.x(), q.y(), q.z()};
}

} // namespace Bullet

} // namespace Engine
