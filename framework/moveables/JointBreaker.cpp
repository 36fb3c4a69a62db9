/*
 * Reacts to its joint breaking by telling the connected pick-up to drop its reference to the
 * joint, then destroys its own game object.
 */
#include "framework/moveables/JointBreaker.h"

#include "framework/moveables/Moveable_PickUp.h"

#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"

namespace Ovix
{

void JointBreaker::Awake()
{
    fixedJoint = GetComponent<Engine::FixedJoint>();
}

void JointBreaker::OnJointBreak(float /*breakForce*/)
{
    // The object is destroyed even when no body or pick-up is connected.
    if (fixedJoint && fixedJoint->connectedBody)
        if (const Ref<Moveable_PickUp> pickUp = fixedJoint->connectedBody->GetComponent<Moveable_PickUp>())
            pickUp->UnsetFixedJoint();
    Engine::Destroy(GetGameObject());
}

void JointBreaker::Describe(TypeBuilder<JointBreaker>& type)
{
    type.Field("fixedJoint", &JointBreaker::fixedJoint);
}
ENGINE_REGISTER(JointBreaker);

} // namespace Ovix
