/*
 * Keeps Bullet's world in line with the engine's colliders, rigidbodies and joints, and runs the
 * physics step. Changes to what is registered or how it is set mark the world stale, and the next
 * Sync rebuilds it in one go; otherwise Sync carries over just the poses that moved. Step applies
 * moves, syncs, applies forces, simulates, writes poses back, checks joints and reports contacts,
 * in that order. A body's poseVersion records the transform last exchanged with Bullet, so that
 * poses written by the simulation are not taken for moves by the game.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Phase.h"

namespace Engine
{

namespace
{

RunLocal<PhysicsWorld> world;

constexpr int bodyGroup = btBroadphaseProxy::DefaultFilter;
constexpr int staticGroup = btBroadphaseProxy::StaticFilter;
constexpr int everything = btBroadphaseProxy::AllFilter;
/// Bullet's own friction, for colliders without a material.
constexpr float defaultFriction = 0.5f;
/// Contact points nearer than this count as touching, in metres; Bullet keeps points a little apart too.
constexpr float touching = 0.01f;

// Asks IfCreated, so that a run without physics has no world built just to step it.
void StepPhysics()
{
    if (PhysicsWorld* started = world.IfCreated())
        started->Step();
}

const PhaseHook hook(Phase::Physics, &StepPhysics);

/// Whether a contact between these sends messages: a trigger needs a body on one side, a collision a body that
/// physics moves.
bool Reports(const Collider& a, const Collider& b, bool trigger)
{
    const Rigidbody* first = a.AttachedRigidbody().Get();
    const Rigidbody* second = b.AttachedRigidbody().Get();
    if (trigger)
        return first || second || a.MovesItself() || b.MovesItself();
    // Two kinematic bodies that touch send no collision messages, while a trigger on either would
    // send its own.
    return (first && !first->isKinematic) || (second && !second->isKinematic);
}

} // namespace

/// Leaves out pairs on one object and pairs whose colliders all ignore each other.
struct PairFilter : btOverlapFilterCallback
{
    explicit PairFilter(const PhysicsWorld& world) : world(world) {}

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override
    {
        // Bullet skips its own group and mask test once a filter callback is set, so the test is
        // made here.
        if (!(first->m_collisionFilterGroup & second->m_collisionFilterMask) ||
            !(second->m_collisionFilterGroup & first->m_collisionFilterMask))
            return false;
        const PhysicsBody* a = PhysicsBody::Of(static_cast<const btCollisionObject*>(first->m_clientObject));
        const PhysicsBody* b = PhysicsBody::Of(static_cast<const btCollisionObject*>(second->m_clientObject));
        if (!a || !b)
            return true;
        // A trigger beside a Rigidbody on one object is a separate Bullet object and would
        // otherwise touch its own body.
        if (a->transform == b->transform)
            return false;
        // One pair that is not ignored keeps the two bodies together. A body without parts finds
        // no such pair and meets nothing.
        for (const Ref<Collider>& one : a->parts)
            for (const Ref<Collider>& other : b->parts)
                if (one && other && !world.IsIgnored(*one, *other))
                    return true;
        return false;
    }

    const PhysicsWorld& world;
};

// The world is built with pointers to the members above it, so they must be declared first;
// destruction runs in reverse and takes the world down before them.
struct PhysicsWorld::Simulation
{
    explicit Simulation(const PhysicsWorld& owner) : filter(owner)
    {
        world.setGravity({0, gravity, 0});
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }

    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld& PhysicsWorld::Get()
{
    return *world;
}

PhysicsWorld* PhysicsWorld::IfCreated()
{
    return world.IfCreated();
}

PhysicsWorld::PhysicsWorld() : bullet(std::make_unique<Simulation>(*this)) {}

// Every collider, body and joint left the world when it was disabled, before the objects went.
PhysicsWorld::~PhysicsWorld() = default;

btCollisionWorld& PhysicsWorld::Collision()
{
    return bullet->world;
}

void PhysicsWorld::Add(Collider& collider)
{
    colliders.Add(&collider);
    ++collidersVersion;
    stale = true;
}

void PhysicsWorld::Remove(Collider& collider)
{
    colliders.Remove(&collider);
    ++collidersVersion;
    // The compound points at this collider's shape, so the whole body leaves the world now and not
    // at the next Sync. Any other colliders on it come back with the rebuild that stale asks for.
    if (PhysicsBody* body = collider.placedIn)
    {
        Unplace(*body);
        // Sync and Rebuild walk this list, so a body that may soon be destroyed must not stay in
        // it.
        std::erase(placed, body);
    }
    stale = true;
    contacts.Drop(collider);
}

void PhysicsWorld::Add(Rigidbody& body)
{
    bodies.Add(&body);
    stale = true;
}

void PhysicsWorld::Remove(Rigidbody& body)
{
    bodies.Remove(&body);
    // A constraint points at its rigid bodies, so joints let go before this one leaves. Those
    // still registered attach again in the rebuild.
    for (Ref<FixedJoint> joint : joints)
        joint->Detach(bullet->world);
    if (body.HasBody())
    {
        Unplace(body.Body());
        std::erase(placed, &body.Body());
    }
    stale = true;
}

void PhysicsWorld::Add(FixedJoint& joint)
{
    joints.Add(&joint);
    stale = true;
}

void PhysicsWorld::Remove(FixedJoint& joint)
{
    joints.Remove(&joint);
    joint.Detach(bullet->world);
}

void PhysicsWorld::SetIgnored(Collider& a, Collider& b, bool ignore)
{
    const ContactPairs::Key key = ContactPairs::KeyOf(a, b);
    // Both calls tell whether the set really changed, so repeating a setting causes no rebuild. A
    // real change needs one, because Bullet asks the filter when a pair forms, not at each step.
    if (ignore ? ignored.insert(key).second : ignored.erase(key) > 0)
        stale = true;
}

bool PhysicsWorld::IsIgnored(const Collider& a, const Collider& b) const
{
    return !ignored.empty() && ignored.contains(ContactPairs::KeyOf(a, b));
}

void PhysicsWorld::Sync()
{
    // Compares each collider with what Rebuild noted when it was last placed.
    for (Ref<Collider> collider : colliders)
        if (collider->isTrigger != collider->placedAsTrigger || !collider->placedIn ||
            collider->ShapeIsStale(collider->placedOnBody) || collider->sharedMaterial != collider->placedMaterial)
            stale = true;
    for (Ref<Rigidbody> body : bodies)
        if (body->SettingsChanged())
            stale = true;
    for (Ref<FixedJoint> joint : joints)
        if (joint->ConnectionChanged())
            stale = true;
    // A rebuild comes before the poses. Place notes the current pose versions, so SyncPose then
    // finds nothing to do for those bodies.
    if (stale)
        Rebuild();
    for (PhysicsBody* body : placed)
        SyncPose(*body);
}

void PhysicsWorld::Rebuild()
{
    stale = false;
    // Constraints come off before the bodies they point at, and go back on at the end, when the
    // bodies are in the world again.
    for (Ref<FixedJoint> joint : joints)
        joint->Detach(bullet->world);
    for (PhysicsBody* body : placed)
        Unplace(*body);
    placed.clear();

    for (Ref<Rigidbody> rigidbody : bodies)
    {
        PhysicsBody& body = rigidbody->Body();
        body.rigidbody = rigidbody;
        body.transform = rigidbody->GetTransform();
        placed.push_back(&body);
    }
    for (Ref<Collider> collider : colliders)
    {
        const Ref<Rigidbody> rigidbody = collider->AttachedRigidbody();
        // A trigger gets its own Bullet object even on a body, since the flag that turns off
        // contact response covers a whole object and would make the solid colliders pass through
        // things too.
        const bool onBody = rigidbody && !collider->isTrigger;
        PhysicsBody& body = onBody ? rigidbody->Body() : collider->OwnBody();
        if (!onBody)
        {
            body.rigidbody = rigidbody;
            body.transform = collider->GetTransform();
            placed.push_back(&body);
        }
        const btTransform offset(btQuaternion::getIdentity(), Bullet::From(collider->ScaledCenter()));
        // Shape and collider are added together, so that a child's index is also its index in
        // parts, which PhysicsBody::Part relies on.
        body.compound.addChildShape(offset, &collider->RebuildShape(onBody));
        body.parts.push_back(collider);
        collider->placedIn = &body;
        collider->placedOnBody = onBody;
        collider->placedAsTrigger = collider->isTrigger;
        collider->placedMaterial = collider->sharedMaterial;
    }
    // Waits until the compounds are complete, because Bullet works out an object's box from its
    // shape when it is added.
    for (PhysicsBody* body : placed)
        Place(*body);
    for (Ref<FixedJoint> joint : joints)
        joint->Attach(bullet->world);
}

// Friction and bounce belong to the whole Bullet object, so the first part with a material speaks
// for all. Parts with no material, ice and rubber, in that order, slide like ice.
void PhysicsWorld::ApplyMaterial(PhysicsBody& body)
{
    const PhysicsMaterial* material = nullptr;
    for (const Ref<Collider>& part : body.parts)
        if (part && part->sharedMaterial && !material)
            material = part->sharedMaterial.Get();
    btCollisionObject& object = *body.object;
    object.setFriction(material ? material->dynamicFriction : defaultFriction);
    object.setRestitution(material ? material->bounciness : 0);
}

void PhysicsWorld::Place(PhysicsBody& body)
{
    const Transform& transform = *body.transform;
    const btTransform pose(Bullet::From(transform.Rotation()), Bullet::From(transform.Position()));
    body.poseVersion = transform.PoseVersion();
    body.inWorld = true;
    if (auto* found = body.object ? btRigidBody::upcast(body.object.get()) : nullptr)
    {
        btRigidBody& rigid = *found;
        // Bullet reads a body's flags and mass as it is added, so the settings go in first.
        body.rigidbody->Configure();
        rigid.setWorldTransform(pose);
        // Both poses are set, so that being placed counts as a jump and not as motion from the old
        // pose.
        rigid.setInterpolationWorldTransform(pose);
        ApplyMaterial(body);
        // An empty mask keeps a body without colliders out of all pairs, yet it is still
        // simulated.
        bullet->world.addRigidBody(&rigid, bodyGroup, body.parts.empty() ? 0 : everything);
        return;
    }
    if (!body.object)
        body.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *body.object;
    object.setCollisionShape(&body.compound);
    // PhysicsBody::Of reads this pointer to get from a Bullet object back to its body.
    object.setUserPointer(&body);
    object.setWorldTransform(pose);
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (body.parts.front()->isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    ApplyMaterial(body);
    // A collider that rides on a body meets static colliders too.
    const bool moves = body.rigidbody || body.parts.front()->MovesItself();
    // Bullet skips a pair when both sides are inactive, so a moving collider stays active to be
    // tested against bodies at rest.
    if (moves)
        object.forceActivationState(DISABLE_DEACTIVATION);
    // Colliders that stay put leave their own group out of their mask, so two of them form no
    // pair, while a moving one meets both kinds.
    bullet->world.addCollisionObject(&object, moves ? bodyGroup : staticGroup,
                                     moves ? everything : everything ^ staticGroup);
}

void PhysicsWorld::Unplace(PhysicsBody& body)
{
    // The flag lets a body that is not in the world pass through here just to have its parts
    // cleared.
    if (body.inWorld)
    {
        if (auto* rigid = btRigidBody::upcast(body.object.get()))
            bullet->world.removeRigidBody(rigid);
        else
            bullet->world.removeCollisionObject(body.object.get());
        body.inWorld = false;
    }
    // Taken from the end, so that no remaining child changes its index. The compound does not own
    // the shapes.
    while (body.compound.getNumChildShapes() > 0)
        body.compound.removeChildShapeByIndex(body.compound.getNumChildShapes() - 1);
    for (const Ref<Collider>& part : body.parts)
        if (Collider* collider = part.Get())
            collider->placedIn = nullptr;
    body.parts.clear();
}

void PhysicsWorld::SyncPose(PhysicsBody& body)
{
    const Transform* transform = body.transform.Get();
    // Poses from WriteBack are already noted in poseVersion, so they do not come back here and
    // wake the body.
    if (!transform || transform->PoseVersion() == body.poseVersion)
        return;
    body.poseVersion = transform->PoseVersion();
    const btTransform pose(Bullet::From(transform->Rotation()), Bullet::From(transform->Position()));
    btCollisionObject& object = *body.object;
    object.setWorldTransform(pose);
    if (auto* rigid = btRigidBody::upcast(&object))
    {
        // A kinematic body takes its velocity from the way between its last pose and this one; a moved dynamic
        // body jumps.
        if (!rigid->isKinematicObject())
            rigid->setInterpolationWorldTransform(pose);
        // A sleeping body would otherwise hang where it was put, even with nothing under it.
        rigid->activate(true);
    }
    // Bullet refreshes boxes during a step, but a query may come before the next one.
    if (body.inWorld)
        bullet->world.updateSingleAabb(&object);
}

void PhysicsWorld::WriteBack(PhysicsBody& body)
{
    auto* rigid = btRigidBody::upcast(body.object.get());
    Transform* transform = body.transform.Get();
    // A kinematic body follows its transform, not the other way round, and a sleeping one has not
    // moved.
    if (!rigid || !transform || !body.inWorld || rigid->isKinematicObject() || !rigid->isActive())
        return;
    const btTransform& pose = rigid->getWorldTransform();
    transform->SetPosition(Bullet::To(pose.getOrigin()));
    transform->SetRotation(Bullet::To(pose.getRotation()));
    // Noted after both writes, as either may raise the version.
    body.poseVersion = transform->PoseVersion();
}

void PhysicsWorld::HoldKinematicPose(PhysicsBody& body)
{
    // Sync matched every pose before the step, so a kinematic body whose transform moved since was carried by a
    // body above it in the hierarchy. It stays where the world has it: a joint's anchor that rides on the body it
    // holds would otherwise run away with it.
    auto* rigid = btRigidBody::upcast(body.object.get());
    Transform* transform = body.transform.Get();
    if (!rigid || !transform || !body.inWorld || !rigid->isKinematicObject() ||
        transform->PoseVersion() == body.poseVersion)
        return;
    const btTransform& pose = rigid->getWorldTransform();
    transform->SetPosition(Bullet::To(pose.getOrigin()));
    transform->SetRotation(Bullet::To(pose.getRotation()));
    body.poseVersion = transform->PoseVersion();
}

void PhysicsWorld::Step()
{
    // Before Sync, so that transforms moved here reach Bullet in this same step.
    for (Ref<Rigidbody> body : bodies)
        body->ApplyMoves();
    Sync();
    for (Ref<Rigidbody> body : bodies)
        body->ApplyForces();
    // With no sub-steps allowed, Bullet takes one step of just the time given, with no remainder
    // carried over and no interpolation.
    bullet->world.stepSimulation(Time::fixedDeltaTime, 0, Time::fixedDeltaTime);
    for (Ref<Rigidbody> body : bodies)
    {
        body->AfterStep();
        WriteBack(body->Body());
    }
    // A loop of its own, since a parent written back later in the loop above could still carry a
    // kinematic child along.
    for (Ref<Rigidbody> body : bodies)
        HoldKinematicPose(body->Body());
    for (Ref<FixedJoint> joint : joints)
        joint->CheckBreak();
    // Gathering ends before Report runs, so whatever Report sets off cannot disturb the walk over
    // Bullet's manifolds.
    CollectContacts();
    contacts.Report();
}

void PhysicsWorld::CollectContacts()
{
    btCollisionDispatcher& dispatcher = bullet->dispatcher;
    for (int i = 0, count = dispatcher.getNumManifolds(); i < count; ++i)
    {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const PhysicsBody* first = PhysicsBody::Of(manifold.getBody0());
        const PhysicsBody* second = PhysicsBody::Of(manifold.getBody1());
        if (!first || !second)
            continue;
        for (int j = 0; j < manifold.getNumContacts(); ++j)
        {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A point 0.005 apart counts as a touch; one 0.02 apart does not.
            if (point.getDistance() > touching)
                continue;
            // Looked up for each point, as one manifold can hold contacts of several parts.
            Collider* a = first->Part(point.m_index0).Get();
            Collider* b = second->Part(point.m_index1).Get();
            // PairFilter drops two bodies when all their colliders ignore each other. If one of
            // two parts is ignored, its points still arrive here and are left out.
            if (!a || !b || IsIgnored(*a, *b))
                continue;
            const bool trigger = a->isTrigger || b->isTrigger;
            if (Reports(*a, *b, trigger))
                contacts.Touch(*a, *b, trigger, Bullet::To(point.getPositionWorldOnB()),
                               Bullet::To(point.m_normalWorldOnB));
        }
    }
}

} // namespace Engine
