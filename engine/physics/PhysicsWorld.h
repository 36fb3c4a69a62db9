#pragma once

#include "engine/core/Registry.h"
#include "engine/physics/ContactPairs.h"

#include <memory>
#include <set>
#include <vector>

class btCollisionWorld;
class btDiscreteDynamicsWorld;

namespace Engine
{

class Collider;
class FixedJoint;
class Rigidbody;
struct PhysicsBody;

/// The run's Bullet world, made when the first collider, body or query needs it. It follows the scene: before every
/// step and query, colliders take their transforms' poses and shapes, and after each step the bodies move their
/// transforms and the contacts are reported.
class PhysicsWorld
{
public:
    static constexpr float gravity = -9.81f;

    static PhysicsWorld& Get();
    /// Null while nothing in the run has used 3D physics.
    static PhysicsWorld* IfCreated();

    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider);
    /// Reports the collider's ongoing contacts as ended at once, while both sides still exist.
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(FixedJoint& joint);
    void Remove(FixedJoint& joint);
    /// Regroups the world before its next use, as after a change of what belongs to which body.
    void Invalidate() { stale = true; }

    /// Counts the colliders' arrivals and departures.
    std::uint64_t CollidersVersion() const { return collidersVersion; }

    void SetIgnored(Collider& a, Collider& b, bool ignore);
    bool IsIgnored(const Collider& a, const Collider& b) const;

    /// Brings the Bullet world in line with the scene.
    void Sync();
    /// One fixed step.
    void Step();

    btCollisionWorld& Collision();

private:
    void Rebuild();
    void Place(PhysicsBody& body);
    static void ApplyMaterial(PhysicsBody& body);
    void Unplace(PhysicsBody& body);
    void SyncPose(PhysicsBody& body);
    void WriteBack(PhysicsBody& body);
    void HoldKinematicPose(PhysicsBody& body);
    void CollectContacts();

    struct Simulation;
    std::unique_ptr<Simulation> bullet;
    Registry<Collider> colliders;
    Registry<Rigidbody> bodies;
    Registry<FixedJoint> joints;
    std::vector<PhysicsBody*> placed;
    std::set<ContactPairs::Key> ignored;
    ContactPairs contacts;
    bool stale = true;
    std::uint64_t collidersVersion = 1;
};

} // namespace Engine
