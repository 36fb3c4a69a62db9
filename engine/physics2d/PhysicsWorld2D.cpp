/*
 * Keeps the enabled colliders in numbered slots, with their boxes in the broad phase under the
 * same numbers, and moves the bodies. Sync brings shapes, boxes, attached bodies and the total
 * extent up to the scene, and must run before Near or Along is asked. A step integrates the
 * bodies, syncs, pushes solid colliders apart, then looks for trigger overlaps and tells the
 * listeners last. Near and Along fill one shared list, which holds only until the next call of
 * either.
 */
#include "engine/physics2d/PhysicsWorld2D.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Phase.h"

namespace Engine
{

namespace
{

RunLocal<PhysicsWorld2D> world;

/// Passes over the bodies' collisions in each step: enough for a stack of a few to settle.
constexpr int resolvePasses = 4;

void StepWorld()
{
    if (PhysicsWorld2D* running = world.IfCreated())
        running->Step(Time::fixedDeltaTime);
}

const PhaseHook stepHook(Phase::Physics, &StepWorld);

Rect Union(Rect a, Rect b)
{
    return Rect::FromCorners(glm::min(a.Position(), b.Position()), glm::max(a.Max(), b.Max()));
}

/// Shapes take points just outside their edge as touching, so the broad phase must too.
Rect Padded(Rect bounds)
{
    constexpr float pad = Shape2D::touching * 2;
    return {bounds.x - pad, bounds.y - pad, bounds.width + pad * 2, bounds.height + pad * 2};
}

bool Solid(const Collider2D& collider)
{
    return !collider.isTrigger;
}

} // namespace

PhysicsWorld2D& PhysicsWorld2D::Current()
{
    return *world;
}

PhysicsWorld2D::PhysicsWorld2D()
{
    // Room for the candidates of a busy query, so that the first ones do not allocate either.
    found.reserve(256);
    bodied.reserve(64);
}

bool PhysicsWorld2D::Earlier(const Collider2D& a, const Collider2D& b)
{
    return a.serial < b.serial;
}

// Does nothing for a collider that is already in. Slots are reused, the last freed first: with 0,
// 1 and 2 taken, removing 1 and adding another gives it 1.
void PhysicsWorld2D::Add(Collider2D& collider)
{
    if (collider.proxy >= 0)
        return;
    int proxy;
    if (freeProxies.empty())
    {
        proxy = int(colliders.size());
        colliders.emplace_back();
    }
    else
    {
        proxy = freeProxies.back();
        freeProxies.pop_back();
    }
    colliders[std::size_t(proxy)] = &collider;
    collider.proxy = proxy;
    // The shape must be current before its bounds go into the broad phase.
    collider.Refresh();
    broadPhase.Insert(proxy, Padded(collider.shape.Bounds()));
    shapesStale = true;
}

void PhysicsWorld2D::Remove(Collider2D& collider)
{
    if (collider.proxy < 0)
        return;
    broadPhase.Remove(collider.proxy);
    // The slot is emptied, not erased, so the other colliders keep their proxies and a list that
    // still names this one finds null.
    colliders[std::size_t(collider.proxy)] = nullptr;
    freeProxies.push_back(collider.proxy);
    collider.proxy = -1;
    shapesStale = true;
}

void PhysicsWorld2D::AddBody(Rigidbody2D& body)
{
    bodies.Add(&body);
    // Colliders on or below the object may now belong to another body; Sync looks them up again.
    bodiesStale = true;
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& body)
{
    bodies.Remove(&body);
    bodiesStale = true;
}

Collider2D* PhysicsWorld2D::ColliderOf(int proxy) const
{
    return colliders[std::size_t(proxy)].Get();
}

// Updates the shape and the box but not the extent, which only Sync works out.
void PhysicsWorld2D::Refresh(int proxy)
{
    Collider2D* collider = ColliderOf(proxy);
    if (!collider)
        return;
    // The collider may have refreshed itself for a query of its own, so its bounds are what tells.
    collider->Refresh();
    const Rect bounds = Padded(collider->shape.Bounds());
    if (bounds != broadPhase.BoundsOf(proxy))
        broadPhase.Move(proxy, bounds);
}

void PhysicsWorld2D::Sync()
{
    // When no pose, shape or body has changed, a query pays only for this test.
    if (!shapesStale && !bodiesStale && seenPoses == Transform::AnyPoseVersion())
        return;
    // Built anew from all colliders, since growing the old extent could never shrink it after a
    // removal.
    extentEmpty = true;
    for (std::size_t proxy = 0; proxy < colliders.size(); ++proxy)
    {
        Collider2D* collider = colliders[proxy].Get();
        if (!collider)
            continue;
        if (bodiesStale)
            collider->attachedBody = collider->GetComponentInParent<Rigidbody2D>();
        Refresh(int(proxy));
        const Rect bounds = collider->shape.Bounds();
        extent = extentEmpty ? bounds : Union(extent, bounds);
        extentEmpty = false;
    }
    // Reading the poses refreshed them without counting as moves, so this is the version that they are current for.
    seenPoses = Transform::AnyPoseVersion();
    shapesStale = false;
    bodiesStale = false;
}

const std::vector<int>& PhysicsWorld2D::Near(Rect area)
{
    found.clear();
    broadPhase.Query(area, found);
    return found;
}

const std::vector<int>& PhysicsWorld2D::Along(Vector2 from, Vector2 to)
{
    found.clear();
    broadPhase.QuerySegment(from, to, found);
    return found;
}

// Lists the colliders that a step has to look at: those whose body is active and simulated. Relies
// on the attached bodies that Sync has just brought up to date.
void PhysicsWorld2D::FindBodies()
{
    bodied.clear();
    for (std::size_t proxy = 0; proxy < colliders.size(); ++proxy)
    {
        const Collider2D* collider = colliders[proxy].Get();
        const Rigidbody2D* body = collider ? collider->attachedBody.Get() : nullptr;
        if (body && body->IsActiveAndEnabled() && body->simulated)
            bodied.push_back(int(proxy));
    }
}

void PhysicsWorld2D::Step(float step)
{
    // Before Sync, so that the shapes follow the moves made here.
    for (Ref<Rigidbody2D> body : bodies)
        body->Integrate(step, gravity);
    Sync();
    FindBodies();
    contacts.BeginStep();
    Resolve();

    for (int proxy : bodied)
    {
        Collider2D* collider = ColliderOf(proxy);
        if (!collider)
            continue;
        for (int other : Near(collider->shape.Bounds()))
        {
            Collider2D* touched = ColliderOf(other);
            // Two solids were dealt with in Resolve, and colliders of one body do not meet each
            // other. When both have bodies the pair comes up from each side, and Contacts2D merges
            // the two.
            if (other == proxy || !touched || (Solid(*collider) && Solid(*touched)) ||
                touched->attachedBody == collider->attachedBody)
                continue;
            Refresh(proxy);
            Refresh(other);
            if (collider->shape.Overlaps(touched->shape))
                contacts.Touch(*collider, *touched, true);
        }
    }
    // Listeners run here, after the last use of the shared list, as a query from one of them would
    // overwrite it.
    contacts.EndStep();
}

// Pushes overlapping solids apart, one pair at a time. Clearing one overlap can cause another,
// which a later pass then picks up.
void PhysicsWorld2D::Resolve()
{
    for (int pass = 0; pass < resolvePasses; ++pass)
        for (int proxy : bodied)
        {
            Collider2D* collider = ColliderOf(proxy);
            if (!collider || !Solid(*collider))
                continue;
            Rigidbody2D* body = collider->attachedBody.Get();
            // Only a dynamic body that moves is pushed on its own account; others count only as
            // obstacles.
            if (!body->IsDynamic() || !body->Moves())
                continue;
            Refresh(proxy);
            // Refreshing moves entries between cells of the broad phase but runs no query, so the list holds.
            for (int other : Near(collider->shape.Bounds()))
            {
                Collider2D* obstacle = ColliderOf(other);
                if (other == proxy || !obstacle || !Solid(*obstacle) ||
                    obstacle->attachedBody == collider->attachedBody)
                    continue;
                Refresh(other);
                Vector2 push;
                if (!collider->shape.Separation(obstacle->shape, push))
                    continue;
                const Vector2 normal = Math::Normalized(push);
                Rigidbody2D* pushed = obstacle->attachedBody.Get();
                const bool shares = pushed && pushed->IsDynamic() && pushed->Moves();
                // The lighter body gives way more. With masses 1 and 3 the inverses are 1 and 1/3,
                // so the first takes 0.75 of the push and the other 0.25. An obstacle that cannot
                // be pushed leaves the whole push to this body.
                const float share = shares ? body->InverseMass() / (body->InverseMass() + pushed->InverseMass()) : 1.f;
                body->MoveBy(push * share);
                body->StopInto(normal);
                if (shares)
                {
                    // The rest of the push, the other way, so that together the two moves make up
                    // the full separation.
                    pushed->MoveBy(-push * (1 - share));
                    pushed->StopInto(-normal);
                    Refresh(other);
                }
                // The next obstacle in the list must be measured against the shape where it now
                // stands.
                Refresh(proxy);
                // Noted at the push, since the two may no longer overlap afterwards. Repeats from
                // later passes are merged in EndStep.
                contacts.Touch(*collider, *obstacle, false, normal);
            }
        }
}

} // namespace Engine
