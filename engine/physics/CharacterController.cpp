/*
 * Moves a capsule through the physics world by repeated sweeps instead of forces. Each pass of
 * Move sweeps the capsule along the motion that is left, stops short of the first hit, classifies
 * the surface by its normal and turns the rest of the motion along it. The transform is written
 * once, after the last pass, and velocity comes from the distance really covered.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace Engine
{

namespace
{

/// Slides on: a move ends after this many contacts.
constexpr int maxContacts = 4;
constexpr float shortest = 1e-5f;

/// The nearest solid collider on the way, its own and triggers left out.
struct Sweep : btCollisionWorld::ClosestConvexResultCallback
{
    Sweep(const btVector3& from, const btVector3& to, const PhysicsBody* own)
        : ClosestConvexResultCallback(from, to), own(own)
    {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        // This replaces Bullet's own group and mask test, so what the sweep meets is decided here
        // alone. Objects without a PhysicsBody, or whose body has no parts, are passed through.
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const PhysicsBody* body = PhysicsBody::Of(object);
        return body && body != own && !body->parts.empty() &&
               !(object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }

    const PhysicsBody* own;
};

CollisionFlags operator|(CollisionFlags a, CollisionFlags b)
{
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}

} // namespace

void CharacterController::Describe(TypeBuilder<CharacterController>& type)
{
    type.Base<CapsuleCollider>()
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("stepOffset", &CharacterController::stepOffset);
}
ENGINE_REGISTER(CharacterController);

CollisionFlags CharacterController::Move(Vector3 motion)
{
    if (!IsActiveAndEnabled())
    {
        Log::Warning(fmt::format("{}: CharacterController.Move: the controller is disabled", Name()), this);
        return CollisionFlags::None;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    Transform& transform = *GetTransform();
    const Vector3 start = transform.Position();
    // The sweep moves the capsule's center while the transform holds the object's position. The
    // rotation is fixed during a move, so one offset serves each pass.
    const Vector3 offset = WorldCenter() - start;
    const btQuaternion turn = Bullet::From(transform.Rotation());
    const Measures measures = Measure();
    btCapsuleShape capsule(std::max(measures.radius, shortest), measures.halfLength * 2);
    // A normal's y is the cosine of the slope: a limit of 45 degrees accepts ground with y of
    // about 0.707 or more.
    const float walkable = std::cos(slopeLimit * Math::degToRad);

    CollisionFlags flags = CollisionFlags::None;
    // Only a contact in this call sets it again, so a motion of zero leaves the controller off the
    // ground.
    grounded = false;
    Vector3 position = start;
    Vector3 remaining = motion;
    for (int contact = 0; contact < maxContacts; ++contact)
    {
        const float length = Math::Magnitude(remaining);
        if (length < shortest)
            break;
        const btVector3 from = Bullet::From(position + offset);
        const btVector3 to = Bullet::From(position + offset + remaining);
        Sweep sweep(from, to, placedIn);
        world.Collision().convexSweepTest(&capsule, btTransform(turn, from), btTransform(turn, to), sweep);
        if (!sweep.hasHit())
        {
            position += remaining;
            break;
        }
        const Vector3 direction = remaining / length;
        // A hit halfway along 0.1 with a skin of 0.02 gives a travel of 0.03 and leaves 0.07 to
        // slide. A hit nearer than the skin gives 0, never a step back.
        const float travel = std::max(0.f, sweep.m_closestHitFraction * length - skinWidth);
        position += direction * travel;

        const Vector3 normal = Math::Normalized(Bullet::To(sweep.m_hitNormalWorld));
        if (normal.y >= walkable)
        {
            flags = flags | CollisionFlags::Below;
            grounded = true;
        }
        else if (normal.y <= -walkable)
            flags = flags | CollisionFlags::Above;
        else
            flags = flags | CollisionFlags::Sides;

        remaining = Math::ProjectOnPlane(direction * (length - travel), normal);
        // Ground too steep to stand on is a wall: sliding along it never lifts the capsule.
        if (normal.y < walkable)
            remaining.y = std::min(remaining.y, 0.f);
    }
    transform.SetPosition(position);
    const float step = Time::DeltaTime();
    velocity = step > 0 ? (position - start) / step : Vector3{};
    return flags;
}

} // namespace Engine
