#pragma once

#include "engine/core/Registry.h"
#include "engine/physics2d/BroadPhase2D.h"
#include "engine/physics2d/Contacts2D.h"

#include <vector>

namespace Engine
{

class Collider2D;
class Rigidbody2D;

/// The 2D colliders and bodies of a run: keeps their shapes current and in the broad phase, and runs the fixed step
/// (bodies, collisions, trigger messages).
class PhysicsWorld2D
{
public:
    static PhysicsWorld2D& Current();

    PhysicsWorld2D();

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    /// A collider's fields changed, or it has a new parent.
    void ShapesChanged() { shapesStale = true; }
    void BodiesChanged() { bodiesStale = true; }

    /// Brings every shape up to date, at the cost of a comparison when nothing moved.
    void Sync();
    /// The colliders whose bounds touch the area, or the cells that a segment crosses; valid until the next call.
    const std::vector<int>& Near(Rect area);
    const std::vector<int>& Along(Vector2 from, Vector2 to);
    /// Null for a handle that no longer leads to an enabled collider.
    Collider2D* ColliderOf(int proxy) const;
    /// Round every collider; empty when there is none.
    Rect Extent() const { return extent; }
    bool IsEmpty() const { return extentEmpty; }

    /// Whether `a` comes before `b` among equals: the one made first.
    static bool Earlier(const Collider2D& a, const Collider2D& b);

    Vector2 gravity{0, -9.81f};

    /// One fixed step: bodies move, solid colliders push dynamic bodies apart, and the contacts are told.
    void Step(float step);

private:
    /// Refreshes one collider and its place in the broad phase.
    void Refresh(int proxy);
    void FindBodies();
    void Resolve();

    std::vector<Ref<Collider2D>> colliders;
    std::vector<int> freeProxies;
    BroadPhase2D broadPhase;
    std::vector<int> found;
    Registry<Rigidbody2D> bodies;
    /// The colliders moved by a body this step.
    std::vector<int> bodied;
    Contacts2D contacts;
    Rect extent;
    bool extentEmpty = true;
    std::uint32_t seenPoses = 0;
    bool shapesStale = true;
    bool bodiesStale = true;
};

} // namespace Engine
