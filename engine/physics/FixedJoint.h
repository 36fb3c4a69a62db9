#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>

class btDiscreteDynamicsWorld;
class btFixedConstraint;
class btTransform;
struct btJointFeedback;

namespace Engine
{

class Rigidbody;

/// Holds its object's Rigidbody where it stands against another body, or against the world without one. It breaks
/// when it must pull harder than its limits, tells its object's CollisionListeners, and is destroyed.
class FixedJoint : public Component
{
public:
    /// Absent: the joint holds its body in the world.
    Ref<Rigidbody> connectedBody;
    /// Newtons.
    float breakForce = Math::infinity;
    /// Newton metres.
    float breakTorque = Math::infinity;

    FixedJoint();
    ~FixedJoint() override;

    /// Whether it holds in the world now.
    bool IsHolding() const { return attached; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<FixedJoint>& type);

    // For the physics world.

    void Attach(btDiscreteDynamicsWorld& world);
    void Detach(btDiscreteDynamicsWorld& world);
    /// After a step.
    void CheckBreak();
    /// Whether connectedBody names another body than the one it holds against, so that it must attach again.
    bool ConnectionChanged() const { return attached && heldAgainst != connectedBody; }

private:
    void Break(float force);

    std::unique_ptr<btFixedConstraint> constraint;
    std::unique_ptr<btJointFeedback> feedback;
    /// The joint's object in the frame of the other body.
    std::unique_ptr<btTransform> heldPose;
    Ref<Rigidbody> heldAgainst;
    btDiscreteDynamicsWorld* attached = nullptr;
    bool broken = false;
};

} // namespace Engine
