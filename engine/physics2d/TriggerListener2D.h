#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine
{

class Collider2D;

/// One side of a collision, as its object sees it.
struct Collision2D
{
    /// The other object's collider.
    Ref<Collider2D> collider;
    /// This object's own.
    Ref<Collider2D> otherCollider;
    /// Away from the other collider; zero when the two part.
    Vector2 normal{0, 0};
};

/// Implemented by components that want to hear of overlaps on their object, once for each fixed step: a trigger that
/// begins, goes on or ends overlapping another collider, and two solid colliders that begin or end touching. Both
/// objects hear of it, disabled components too. A pair is seen when one of its colliders is moved by a body.
///
/// A collider that is destroyed or switched off while it overlaps gives an exit at the next step; `other` is then
/// absent if it was destroyed.
class TriggerListener2D
{
public:
    virtual ~TriggerListener2D() = default;

    virtual void OnTriggerEnter2D(Ref<Collider2D> /*other*/) {}
    virtual void OnTriggerStay2D(Ref<Collider2D> /*other*/) {}
    virtual void OnTriggerExit2D(Ref<Collider2D> /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

} // namespace Engine
