#pragma once

#include "engine/physics/CollisionListener.h"
#include "framework/core/Vocabulary.h"

namespace Engine
{
class FixedJoint;
}

namespace Ovix
{

/// Sits on a pick-up's joint object and, when the physics breaks the joint under load, lets the pick-up go and
/// removes the joint object.
class JointBreaker : public Component, public Engine::CollisionListener
{
public:
    Ref<Engine::FixedJoint> fixedJoint;

    void Awake() override;
    void OnJointBreak(float breakForce) override;

    static void Describe(TypeBuilder<JointBreaker>& type);
};

} // namespace Ovix
