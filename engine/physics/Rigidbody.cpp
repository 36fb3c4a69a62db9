/*
 * Ties a scene object to a Bullet rigid body that Body() makes on first need. Configure copies the
 * public fields into Bullet, while forces, torques and moves asked for between steps pile up in
 * members. Around a step the order is ApplyMoves, ApplyForces, the step itself, then AfterStep for
 * drag. Setting a velocity, Sleep and WakeUp act on Bullet's body at once instead.
 */
#include "engine/physics/Rigidbody.h"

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

// Bullet takes a mass of 0 as a static body, so a dynamic one needs some weight to keep falling
// and colliding.
constexpr float lightest = 1e-7f;

// True if any bit is shared, so pass a single axis flag: FreezePosition would match on one frozen
// axis alone.
bool Has(RigidbodyConstraints set, RigidbodyConstraints flag)
{
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// Gives 0 for a frozen axis and 1 for a free one. With X and Z frozen (2 + 8 = 10) the position
// factor is (0, 1, 0).
btVector3 FreeAxes(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z)
{
    return {Has(set, x) ? 0.f : 1.f, Has(set, y) ? 0.f : 1.f, Has(set, z) ? 0.f : 1.f};
}

} // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type)
{
    type.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("constraints", &Rigidbody::constraints)
        .Method("Sleep", &Rigidbody::Sleep)
        .Method("WakeUp", &Rigidbody::WakeUp);
}
ENGINE_REGISTER(Rigidbody);

void Rigidbody::OnEnable()
{
    PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDisable()
{
    // Asks for an existing world, so that disabling a body does not create one.
    if (PhysicsWorld* world = PhysicsWorld::IfCreated())
        world->Remove(*this);
}

PhysicsBody& Rigidbody::Body()
{
    if (!body)
    {
        body = std::make_unique<PhysicsBody>();
        // There is no motion state, so poses must be carried between Bullet and the transform by
        // hand. The mass of 1 and the placeholder shape stand until Configure.
        const btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &body->nothing);
        body->object = std::make_unique<btRigidBody>(info);
        // Leads from Bullet's object back to its PhysicsBody.
        body->object->setUserPointer(body.get());
    }
    return *body;
}

bool Rigidbody::InWorld() const
{
    return body && body->inWorld;
}

void Rigidbody::Configure()
{
    auto& rigid = static_cast<btRigidBody&>(*Body().object);
    const Settings settings = CurrentSettings();
    // SettingsChanged compares the fields with this copy. Drag is not part of it, as AfterStep
    // reads drag afresh.
    configured = settings;
    rigid.setCollisionShape(body->parts.empty() ? static_cast<btCollisionShape*>(&body->nothing) : &body->compound);

    // Both flags are cleared first, so a body that was kinematic can become dynamic again.
    const int flags =
        rigid.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (settings.isKinematic)
    {
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setMassProps(0, btVector3(0, 0, 0));
        // A kinematic body must not fall asleep, as it is moved from outside the simulation.
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    }
    else
    {
        // Written as a negation so that NaN is caught along with zero and negative masses.
        if (!(settings.mass > 0))
            Log::WarningOnce(fmt::format("{}: Rigidbody.mass: {} is no mass; the body weighs next to nothing", Name(),
                                         settings.mass),
                             this);
        const float weight = settings.mass > 0 ? settings.mass : lightest;
        // Without parts there is no shape to take inertia from. The weight on each axis lets
        // torque still turn the body, which zero inertia would prevent.
        btVector3 inertia(weight, weight, weight);
        if (!body->parts.empty())
            body->compound.calculateLocalInertia(weight, inertia);
        rigid.setCollisionFlags(flags);
        rigid.setMassProps(weight, inertia);
        // Bullet's setActivationState does not leave DISABLE_DEACTIVATION, so the state has to be
        // forced before the body can sleep again.
        if (rigid.getActivationState() == DISABLE_DEACTIVATION)
            rigid.forceActivationState(ACTIVE_TAG);
        rigid.activate(true);
    }
    rigid.updateInertiaTensor();
    // Drag is applied as a rate after each step, which Bullet's damping of 0..1 cannot express.
    rigid.setDamping(0, 0);
    // Without this flag, adding the body to the world would replace its gravity with the world's
    // and undo useGravity.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity({0, settings.useGravity ? PhysicsWorld::gravity : 0, 0});
    using C = RigidbodyConstraints;
    const RigidbodyConstraints frozen = settings.constraints;
    rigid.setLinearFactor(FreeAxes(frozen, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    rigid.setAngularFactor(FreeAxes(frozen, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
}

Vector3 Rigidbody::Velocity() const
{
    return body ? Bullet::To(static_cast<const btRigidBody&>(*body->object).getLinearVelocity()) : Vector3{};
}

void Rigidbody::SetVelocity(Vector3 value)
{
    auto& rigid = static_cast<btRigidBody&>(*Body().object);
    // Bullet does not apply the factor when a velocity is set directly. With Y frozen, (3, 4, 5)
    // becomes (3, 0, 5).
    rigid.setLinearVelocity(Bullet::From(value) * rigid.getLinearFactor());
    rigid.activate(true);
}

Vector3 Rigidbody::AngularVelocity() const
{
    return body ? Bullet::To(static_cast<const btRigidBody&>(*body->object).getAngularVelocity()) : Vector3{};
}

void Rigidbody::SetAngularVelocity(Vector3 value)
{
    auto& rigid = static_cast<btRigidBody&>(*Body().object);
    rigid.setAngularVelocity(Bullet::From(value) * rigid.getAngularFactor());
    rigid.activate(true);
}

void Rigidbody::AddForce(Vector3 value, ForceMode mode)
{
    switch (mode)
    {
    case ForceMode::Force: force += value; break;
    // Uses the mass at the time of the call: 3 at mass 2 adds a force of 6.
    case ForceMode::Acceleration: force += value * mass; break;
    case ForceMode::Impulse: impulse += value; break;
    case ForceMode::VelocityChange: velocityChange += value; break;
    }
}

void Rigidbody::AddTorque(Vector3 value, ForceMode mode)
{
    switch (mode)
    {
    case ForceMode::Force: torque += value; break;
    // Turned into a velocity change at once, as the resistance to turning is an inertia tensor and
    // not the mass. At a step of 0.02, 10 adds 0.2.
    case ForceMode::Acceleration: angularVelocityChange += value * Time::fixedDeltaTime; break;
    case ForceMode::Impulse: angularImpulse += value; break;
    case ForceMode::VelocityChange: angularVelocityChange += value; break;
    }
}

void Rigidbody::AddForceAtPosition(Vector3 value, Vector3 position, ForceMode mode)
{
    AddForce(value, mode);
    // The arm from the body's position gives the torque: a force (0, 1, 0) at an arm of (1, 0, 0)
    // turns it by (0, 0, 1).
    AddTorque(Math::Cross(position - Position(), value), mode);
}

void Rigidbody::MovePosition(Vector3 position)
{
    // A later call before the step replaces this one.
    moveTo = position;
}

void Rigidbody::MoveRotation(Quaternion rotation)
{
    turnTo = rotation;
}

void Rigidbody::ApplyMoves()
{
    if (moveTo)
        GetTransform()->SetPosition(*moveTo);
    if (turnTo)
        GetTransform()->SetRotation(*turnTo);
    // Cleared so that a move is carried out once and does not hold the body there in later steps.
    moveTo.reset();
    turnTo.reset();
}

void Rigidbody::ApplyForces()
{
    auto& rigid = static_cast<btRigidBody&>(*Body().object);
    const bool pushed = force != Vector3{} || torque != Vector3{} || impulse != Vector3{} ||
                        velocityChange != Vector3{} || angularImpulse != Vector3{} ||
                        angularVelocityChange != Vector3{};
    if (pushed && !isKinematic)
    {
        rigid.applyCentralForce(Bullet::From(force));
        rigid.applyTorque(Bullet::From(torque));
        rigid.applyCentralImpulse(Bullet::From(impulse));
        rigid.applyTorqueImpulse(Bullet::From(angularImpulse));
        // Impulses have already changed the velocity read here, so both add up. The factor is
        // needed because setting a velocity bypasses it, unlike the four calls above.
        rigid.setLinearVelocity(rigid.getLinearVelocity() + Bullet::From(velocityChange) * rigid.getLinearFactor());
        rigid.setAngularVelocity(rigid.getAngularVelocity() +
                                 Bullet::From(angularVelocityChange) * rigid.getAngularFactor());
        // A sleeping body would otherwise not respond to the push.
        rigid.activate(true);
    }
    // Cleared for a kinematic body too, so that forces gathered meanwhile do not burst out when it
    // turns dynamic.
    force = torque = impulse = velocityChange = angularImpulse = angularVelocityChange = Vector3{};
}

void Rigidbody::AfterStep()
{
    auto& rigid = static_cast<btRigidBody&>(*Body().object);
    if (isKinematic || !rigid.isActive())
        return;
    const float step = Time::fixedDeltaTime;
    // Drag 2 at a step of 0.02 keeps 0.96 of the velocity. Drag 60 would give -0.2 and reverse the
    // motion, hence the floor of 0.
    rigid.setLinearVelocity(rigid.getLinearVelocity() * std::max(0.f, 1 - drag * step));
    rigid.setAngularVelocity(rigid.getAngularVelocity() * std::max(0.f, 1 - angularDrag * step));
}

bool Rigidbody::IsSleeping() const
{
    return body && body->object->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep()
{
    if (isKinematic)
        return;
    auto& rigid = static_cast<btRigidBody&>(*Body().object);
    // Zeroed so that the body does not resume its old motion on waking.
    rigid.setLinearVelocity({0, 0, 0});
    rigid.setAngularVelocity({0, 0, 0});
    rigid.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp()
{
    Body().object->activate(true);
}

Vector3 Rigidbody::Position() const
{
    // In the world, Bullet's pose counts. A body that exists but is not placed has no current pose
    // there, so the transform answers.
    return InWorld() ? Bullet::To(body->object->getWorldTransform().getOrigin()) : GetTransform()->Position();
}

Quaternion Rigidbody::Rotation() const
{
    return InWorld() ? Bullet::To(body->object->getWorldTransform().getRotation()) : GetTransform()->Rotation();
}

} // namespace Engine
