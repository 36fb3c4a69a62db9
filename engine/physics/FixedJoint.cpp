/*
 * Holds a Rigidbody in a fixed pose against another one, or against the world, with a Bullet
 * constraint. Enabling the joint adds it to the physics world, while Attach and Detach create and
 * remove the constraint itself. CheckBreak reads the loads of a finished step, and Break then
 * tells the listeners and destroys the joint.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include <fmt/format.h>

namespace Engine
{

namespace
{

btRigidBody* BulletBodyOf(const Ref<Rigidbody>& body)
{
    if (!body || !body->IsActiveAndEnabled() || !body->HasBody())
        return nullptr;
    return btRigidBody::upcast(body->Body().object.get());
}

} // namespace

FixedJoint::FixedJoint() = default;

FixedJoint::~FixedJoint() = default;

void FixedJoint::Describe(TypeBuilder<FixedJoint>& type)
{
    type.Field("connectedBody", &FixedJoint::connectedBody)
        .Field("breakForce", &FixedJoint::breakForce)
        .Field("breakTorque", &FixedJoint::breakTorque);
}
ENGINE_REGISTER(FixedJoint);

void FixedJoint::OnEnable()
{
    PhysicsWorld::Get().Add(*this);
}

void FixedJoint::OnDisable()
{
    if (PhysicsWorld* world = PhysicsWorld::IfCreated())
        world->Remove(*this);
}

void FixedJoint::Attach(btDiscreteDynamicsWorld& world)
{
    if (attached || broken)
        return;
    btRigidBody* own = BulletBodyOf(GetComponent<Rigidbody>());
    if (!own)
    {
        Log::WarningOnce(fmt::format("{}: FixedJoint: the object has no enabled Rigidbody to hold", Name()), this);
        return;
    }
    // Without a connected body the joint holds on to Bullet's shared immovable body, which fixes
    // the object in the world.
    btRigidBody* other = connectedBody ? BulletBodyOf(connectedBody) : &btTypedConstraint::getFixedBody();
    if (!other || other == own)
    {
        Log::WarningOnce(
            fmt::format("{}: FixedJoint.connectedBody: not an enabled Rigidbody of another object", Name()), this);
        return;
    }
    // The joint holds the pose that it first found between the two, also when the world regroups and attaches it
    // again while it sags under a load.
    if (!heldPose || heldAgainst != connectedBody)
    {
        // This is the own body's pose as seen from the other. With the other at x = 2 and this one
        // at x = 5 it is 3 along x, so moving the other to 4 asks for 7.
        heldPose = std::make_unique<btTransform>(other->getWorldTransform().inverse() * own->getWorldTransform());
        heldAgainst = connectedBody;
    }
    constraint = std::make_unique<btFixedConstraint>(*own, *other, btTransform::getIdentity(), *heldPose);
    feedback = std::make_unique<btJointFeedback>();
    // Bullet keeps a bare pointer to the feedback, so it has to live as long as the constraint
    // does.
    constraint->setJointFeedback(feedback.get());
    // The threshold is an impulse over one step.
    if (std::isfinite(breakForce))
        constraint->setBreakingImpulseThreshold(std::max(breakForce, 0.f) * Time::fixedDeltaTime);
    // The flag turns off collisions between the two joined bodies.
    world.addConstraint(constraint.get(), true);
    attached = &world;
}

void FixedJoint::Detach(btDiscreteDynamicsWorld& world)
{
    if (!attached)
        return;
    // The world holds a bare pointer, so the constraint must leave it before being freed. It has
    // to be the world that the joint was attached to.
    world.removeConstraint(constraint.get());
    constraint.reset();
    attached = nullptr;
}

void FixedJoint::CheckBreak()
{
    if (!attached)
        return;
    const float force = feedback->m_appliedForceBodyA.length();
    // Bullet disables a constraint that passes its impulse threshold but has no such limit for
    // torque, so torque is compared here.
    const float torque = feedback->m_appliedTorqueBodyA.length();
    // Dividing the impulse by the step gives newtons again: 6.4 over 0.02 s is 320. The larger of
    // the two readings is reported.
    if (!constraint->isEnabled() || torque > breakTorque)
        Break(std::max(force, std::abs(constraint->getAppliedImpulse()) / Time::fixedDeltaTime));
}

void FixedJoint::Break(float force)
{
    Detach(*attached);
    // Keeps Attach from joining the bodies again before the joint is gone. The listeners run with
    // the constraint already removed and the joint still there.
    broken = true;
    GetGameObject()->ForEachComponent<CollisionListener>([&](CollisionListener& listener) {
        auto* component = dynamic_cast<Component*>(&listener);
        if (component && component->IsActiveAndEnabled())
            Guarded(component, [&] { listener.OnJointBreak(force); });
    });
    Destroy(this);
}

} // namespace Engine
