#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine
{

class Collider;
class GameObject;
class Rigidbody;

/// A contact as one side of it sees it.
struct Collision
{
    /// The other side.
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Ref<GameObject> gameObject;
    /// A point of the contact, and the normal there, pointing from the other side towards this one.
    Vector3 point;
    Vector3 normal;
    /// The other side's velocity less this one's.
    Vector3 relativeVelocity;
};

/// What a component implements to hear of 3D contacts on its object. Enter comes in the step in which a contact begins,
/// Stay in each later step, and Exit when it ends, or at once when the other side is disabled or destroyed. Only
/// enabled components of active objects hear them.
class CollisionListener
{
public:
    virtual ~CollisionListener() = default;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    /// A joint of this object broke under that force, in newtons: at least its breakForce, or the force it held when
    /// its torque gave way. The joint is destroyed after the call.
    virtual void OnJointBreak(float /*breakForce*/) {}
};

} // namespace Engine
