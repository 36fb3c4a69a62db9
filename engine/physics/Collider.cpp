/*
 * Holds what the 3D colliders share: joining and leaving the physics world, scale and center, and
 * the cached Bullet shape. The derived class supplies CurrentKey and MakeShape, and RebuildShape
 * calls MakeShape only when the key or the convex flag differs from the last build. The collider
 * owns both its shape and the body that OwnBody makes on first use.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Engine
{

namespace
{

/// The least size of a shape along an axis, so that an object scaled to nothing stays a valid, tiny shape.
constexpr float smallest = 1e-4f;

} // namespace

// Defined here because the header only declares the types that the unique pointers hold, and
// destroying them needs the full types.
Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::Describe(TypeBuilder<Collider>& type)
{
    type.Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center)
        .Field("sharedMaterial", &Collider::sharedMaterial);
}

Ref<Rigidbody> Collider::AttachedRigidbody() const
{
    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    return body && body->IsActiveAndEnabled() ? body : Ref<Rigidbody>{};
}

void Collider::OnEnable()
{
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable()
{
    if (PhysicsWorld* world = PhysicsWorld::IfCreated())
        world->Remove(*this);
}

btCollisionShape& Collider::RebuildShape(bool convex)
{
    if (ShapeIsStale(convex))
    {
        builtKey = CurrentKey();
        builtConvex = convex;
        // Replacing the shape destroys the old one, so a Bullet object still pointing to it must
        // be given the new one.
        shape = MakeShape(convex);
    }
    return *shape;
}

Vector3 Collider::ShapeScale() const
{
    const Vector3 scale = glm::abs(GetTransform()->LossyScale());
    return glm::max(scale, Vector3(smallest));
}

Vector3 Collider::ScaledCenter() const
{
    return center * GetTransform()->LossyScale();
}

Vector3 Collider::WorldCenter() const
{
    return GetTransform()->TransformPoint(center);
}

PhysicsBody& Collider::OwnBody()
{
    if (!ownBody)
        ownBody = std::make_unique<PhysicsBody>();
    return *ownBody;
}

} // namespace Engine
