/*
 * Answers ray, sphere sweep and overlap queries against Bullet's collision world. The public
 * overloads end in Cast or Overlap, which sync the world, let a collector filter objects through
 * Accepts, and leave the results in the lists of the shared state. The next query overwrites those
 * lists, so results are copied out or read at once. SphereCast needs both halves: an overlap at
 * the start finds the bodies to pass over, and a sweep then finds the nearest of the rest.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Engine::Physics
{

namespace
{

struct QueryState
{
    bool queriesHitTriggers = true;
    /// Reused by every ray, so that a query at rest allocates nothing.
    std::vector<RaycastHit> hits;
    // Raw pointers, read just within the query that filled them; a later Overlap clears them
    // first.
    std::vector<const PhysicsBody*> touchedBodies;
    std::vector<Ref<Collider>> touched;
};

RunLocal<QueryState> state;

// An explicit Ignore or Collide overrides the global setting.
bool HitsTriggers(QueryTriggerInteraction triggers)
{
    return triggers == QueryTriggerInteraction::UseGlobal ? state->queriesHitTriggers
                                                          : triggers == QueryTriggerInteraction::Collide;
}

bool Accepts(const void* client, LayerMask mask, bool triggers)
{
    const auto* object = static_cast<const btCollisionObject*>(client);
    const PhysicsBody* body = PhysicsBody::Of(object);
    // An object without a PhysicsBody, or a body without colliders, has nothing to report as a
    // hit.
    if (!body || body->parts.empty() || !body->transform)
        return false;
    // PhysicsWorld::Place sets this flag on triggers, so it tells them apart without a look at the
    // collider.
    if (!triggers && (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE))
        return false;
    // One layer decides for the whole body: that of the object whose transform the body follows.
    return mask.Contains(body->transform->GetGameObject()->Layer());
}

/// How far a ray from the point can meet anything, so that an endless ray stays a short one for Bullet, whose
/// fractions of a very long ray lose the centimetres.
float Reach(btCollisionWorld& world, Vector3 origin)
{
    const btVector3 from = Bullet::From(origin);
    float farthest = 0;
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
    {
        btVector3 low, high;
        objects[i]->getCollisionShape()->getAabb(objects[i]->getWorldTransform(), low, high);
        // The larger gap on each axis leads to the box's farthest corner. From the origin, a box
        // of x 2 to 5 and y and z -1 to 1 gives (5, 1, 1), about 5.2 long, so the reach is about
        // 6.2.
        btVector3 corner = (from - low).absolute();
        corner.setMax((from - high).absolute());
        farthest = std::max(farthest, corner.length());
    }
    // The extra metre keeps a surface at the farthest corner off the very end of the ray. An empty
    // world gives 1.
    return farthest + 1;
}

// The object must have a PhysicsBody, which Accepts has checked. A part index that names no
// collider leaves both the collider and the rigidbody of the hit empty.
RaycastHit MakeHit(const btCollisionObject* object, int part, Vector3 point, Vector3 normal, float distance)
{
    const PhysicsBody& body = *PhysicsBody::Of(object);
    const Ref<Collider> collider = body.Part(part);
    return {point,
            Math::Normalized(normal),
            distance,
            collider,
            collider ? collider->AttachedRigidbody() : Ref<Rigidbody>{},
            body.transform};
}

// For a child of a compound Bullet puts the child's index here, for a mesh the triangle's number;
// PhysicsBody::Part copes with both. Without info the first part is meant.
int PartOf(const btCollisionWorld::LocalShapeInfo* info)
{
    return info ? info->m_triangleIndex : 0;
}

struct RayCollector : btCollisionWorld::RayResultCallback
{
    RayCollector(const Ray& ray, float length, LayerMask mask, bool triggers, std::vector<RaycastHit>& hits)
        : ray(ray), length(length), mask(mask), triggers(triggers), hits(hits)
    {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return Accepts(proxy->m_clientObject, mask, triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        const btCollisionObject* object = result.m_collisionObject;
        // A local normal is turned by the object's rotation to bring it into the world.
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Bullet answers a fraction of the segment. A fraction of 0.25 on a length of 40 is 10
        // metres, which holds because Cast gave the ray a unit direction.
        const float distance = result.m_hitFraction * length;
        hits.push_back(
            MakeHit(object, PartOf(result.m_localShapeInfo), ray.GetPoint(distance), Bullet::To(normal), distance));
        m_collisionObject = object;
        // Every hit is wanted: the ray goes on to its end.
        return m_closestHitFraction;
    }

    // Refers to Cast's own ray, and hits to the shared list, so a collector must not outlive the
    // cast.
    const Ray& ray;
    float length;
    LayerMask mask;
    bool triggers;
    std::vector<RaycastHit>& hits;
};

/// Casts into the shared list of hits, nearest first.
std::vector<RaycastHit>& Cast(Ray ray, float maxDistance, LayerMask mask, QueryTriggerInteraction triggers)
{
    std::vector<RaycastHit>& hits = state->hits;
    hits.clear();
    ray.direction = Math::Normalized(ray.direction);
    // With no collider ever made there is nothing to meet, and no reason to start the physics for a ray.
    if (ray.direction == Vector3{} || !(maxDistance > 0) || !PhysicsWorld::IfCreated())
        return hits;
    PhysicsWorld& world = *PhysicsWorld::IfCreated();
    // Comes before Reach and the ray test, as both read poses and boxes that may have changed
    // since the last step.
    world.Sync();
    btCollisionWorld& bullet = world.Collision();
    const float length = std::min(maxDistance, Reach(bullet, ray.origin));
    RayCollector collector(ray, length, mask, HitsTriggers(triggers), hits);
    bullet.rayTest(Bullet::From(ray.origin), Bullet::From(ray.GetPoint(length)), collector);
    // Bullet reports hits in the order it visits objects, and callers take the front as the
    // nearest. Hits at equal distance come in no set order.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

/// The bodies and colliders that a ball touches, into the shared lists.
struct OverlapCollector : btCollisionWorld::ContactResultCallback
{
    // Clears the shared lists, so the results of the previous overlap end here.
    OverlapCollector(const btCollisionObject& probe, LayerMask mask, bool triggers)
        : probe(probe), mask(mask), triggers(triggers), bodies(state->touchedBodies), colliders(state->touched)
    {
        bodies.clear();
        colliders.clear();
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return Accepts(proxy->m_clientObject, mask, triggers);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                             const btCollisionObjectWrapper* second, int, int secondIndex) override
    {
        // A positive distance is a gap; zero is a touch and a negative one the depth of overlap.
        if (point.getDistance() > 0)
            return 0;
        // Bullet may hand over the pair either way round, so the part index must be taken from the
        // side that is not the probe.
        const bool probeFirst = first->getCollisionObject() == &probe;
        const btCollisionObject* other = (probeFirst ? second : first)->getCollisionObject();
        const PhysicsBody* body = PhysicsBody::Of(other);
        if (!body)
            return 0;
        // One ball can give several contact points with the same body, so both lists are searched
        // before adding.
        if (std::find(bodies.begin(), bodies.end(), body) == bodies.end())
            bodies.push_back(body);
        const Ref<Collider> collider = body->Part(probeFirst ? secondIndex : firstIndex);
        if (collider && std::find(colliders.begin(), colliders.end(), collider) == colliders.end())
            colliders.push_back(collider);
        return 0;
    }

    const btCollisionObject& probe;
    LayerMask mask;
    bool triggers;
    std::vector<const PhysicsBody*>& bodies;
    std::vector<Ref<Collider>>& colliders;
};

/// Fills the shared lists.
void Overlap(Vector3 position, float radius, LayerMask mask, bool triggers)
{
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    // A zero or negative radius becomes a tenth of a millimetre, so that the ball has some size.
    // SphereCast uses the same limit, so its overlap and its sweep test the same ball.
    btSphereShape ball(std::max(radius, 1e-4f));
    btCollisionObject probe;
    // The probe and its ball are locals that are tested against the world without being added to
    // it.
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bullet::From(position)));
    OverlapCollector collector(probe, mask, triggers);
    world.Collision().contactTest(&probe, collector);
}

// Keeps the nearest hit as its base class does, and also the part that was hit, which the base
// does not store.
struct SweepCollector : btCollisionWorld::ClosestConvexResultCallback
{
    SweepCollector(const btVector3& from, const btVector3& to, LayerMask mask, bool triggers,
                   const std::vector<const PhysicsBody*>& passed)
        : ClosestConvexResultCallback(from, to), mask(mask), triggers(triggers), passed(passed)
    {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // A body touched at the start is passed over whole, with any other colliders it has.
        return Accepts(object, mask, triggers) &&
               std::find(passed.begin(), passed.end(), PhysicsBody::Of(object)) == passed.end();
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        // Must come before the base call, which lowers m_closestHitFraction to the new hit. With
        // 0.8 stored and a hit at 0.5, the part is taken first and 0.5 is stored after.
        if (result.m_hitFraction < m_closestHitFraction)
            part = PartOf(result.m_localShapeInfo);
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    LayerMask mask;
    bool triggers;
    const std::vector<const PhysicsBody*>& passed;
    int part = 0;
};

} // namespace

bool QueriesHitTriggers()
{
    return state->queriesHitTriggers;
}

void SetQueriesHitTriggers(bool value)
{
    state->queriesHitTriggers = value;
}

// On a miss, hit keeps what it held.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask, QueryTriggerInteraction triggers)
{
    const std::vector<RaycastHit>& hits = Cast(ray, maxDistance, layerMask, triggers);
    if (hits.empty())
        return false;
    hit = hits.front();
    return true;
}

bool Raycast(const Ray& ray, float maxDistance, LayerMask layerMask, QueryTriggerInteraction triggers)
{
    return !Cast(ray, maxDistance, layerMask, triggers).empty();
}

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask layerMask,
             QueryTriggerInteraction triggers)
{
    return Raycast(Ray{origin, direction}, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask,
                                   QueryTriggerInteraction triggers)
{
    // Returned by value, so the caller's copy survives later queries.
    return Cast(ray, maxDistance, layerMask, triggers);
}

int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, LayerMask layerMask,
                    QueryTriggerInteraction triggers)
{
    const std::vector<RaycastHit>& hits = Cast(ray, maxDistance, layerMask, triggers);
    // The list is sorted, so with five hits and room for three, the nearest three are written and
    // the answer is 3.
    const std::size_t count = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), count, results.begin());
    return static_cast<int>(count);
}

bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, LayerMask layerMask, QueryTriggerInteraction triggers)
{
    // Cast normalizes the difference, so the distance must be given apart. Two equal points have
    // no direction and meet nothing.
    return Raycast(Ray{start, end - start}, hit, Math::Distance(start, end), layerMask, triggers);
}

bool Linecast(Vector3 start, Vector3 end, LayerMask layerMask, QueryTriggerInteraction triggers)
{
    return Raycast(Ray{start, end - start}, Math::Distance(start, end), layerMask, triggers);
}

bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                QueryTriggerInteraction triggers)
{
    const Vector3 direction = Math::Normalized(ray.direction);
    // Written as a negated comparison, the test also turns away a distance that is not a number.
    if (direction == Vector3{} || !(maxDistance > 0))
        return false;
    const bool hitsTriggers = HitsTriggers(triggers);
    // Also syncs the world, so the sweep below needs no sync of its own.
    Overlap(ray.origin, radius, layerMask, hitsTriggers);
    btCollisionWorld& bullet = PhysicsWorld::Get().Collision();
    const float length = std::min(maxDistance, Reach(bullet, ray.origin));
    const btVector3 from = Bullet::From(ray.origin);
    const btVector3 to = Bullet::From(ray.origin + direction * length);
    btSphereShape ball(std::max(radius, 1e-4f));
    // Holds a reference to the shared list, so no other overlap may run before the sweep is done.
    SweepCollector collector(from, to, layerMask, hitsTriggers, state->touchedBodies);
    bullet.convexSweepTest(&ball, btTransform(btQuaternion::getIdentity(), from),
                           btTransform(btQuaternion::getIdentity(), to), collector);
    if (!collector.hasHit())
        return false;
    hit = MakeHit(collector.m_hitCollisionObject, collector.part, Bullet::To(collector.m_hitPointWorld),
                  Bullet::To(collector.m_hitNormalWorld), collector.m_closestHitFraction * length);
    return true;
}

bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                LayerMask layerMask, QueryTriggerInteraction triggers)
{
    return SphereCast(Ray{origin, direction}, radius, hit, maxDistance, layerMask, triggers);
}

std::vector<Ref<Collider>> OverlapSphere(Vector3 position, float radius, LayerMask layerMask,
                                         QueryTriggerInteraction triggers)
{
    Overlap(position, radius, layerMask, HitsTriggers(triggers));
    return state->touched;
}

bool CheckSphere(Vector3 position, float radius, LayerMask layerMask, QueryTriggerInteraction triggers)
{
    Overlap(position, radius, layerMask, HitsTriggers(triggers));
    return !state->touched.empty();
}

void IgnoreCollision(Ref<Collider> a, Ref<Collider> b, bool ignore)
{
    if (!a || !b)
    {
        Log::Warning("Physics.IgnoreCollision: a collider is missing");
        return;
    }
    PhysicsWorld::Get().SetIgnored(*a, *b, ignore);
}

bool GetIgnoreCollision(Ref<Collider> a, Ref<Collider> b)
{
    // A missing collider answers false, without a warning.
    return a && b && PhysicsWorld::Get().IsIgnored(*a, *b);
}

std::uint64_t CollidersVersion()
{
    const PhysicsWorld* world = PhysicsWorld::IfCreated();
    // Asks without creating the world; the answer is 0 until there is one.
    return world ? world->CollidersVersion() : 0;
}

} // namespace Engine::Physics
