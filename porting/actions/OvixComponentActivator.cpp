/*
 * Applies one on-or-off value to either a component or the object that carries it, in a single
 * call that asks for no wait.
 */
#include "porting/actions/OvixComponentActivator.h"

#include "engine/scene/GameObject.h"

namespace Kestrum
{

OvixComponentActivator::OvixComponentActivator()
    : Action(Ovix::ActionCategory::Custom, "Component activator", "can set active or inactive state for component")
{}

void OvixComponentActivator::Describe(TypeBuilder<OvixComponentActivator>& type)
{
    type.Base<Ovix::Action>()
        .Field("_active", &OvixComponentActivator::_active)
        .Field("_controlGameObject", &OvixComponentActivator::_controlGameObject)
        .Field("_controlledComponent", &OvixComponentActivator::_controlledComponent);
}
ENGINE_REGISTER(OvixComponentActivator);

float OvixComponentActivator::Run()
{
    // An unset reference makes the action do nothing; the check must stay first, as both branches
    // below dereference it.
    if (!_controlledComponent)
        return 0;
    // Switching the object reaches further than the one component, since the object's other
    // components go with it.
    if (_controlGameObject)
        _controlledComponent->GetGameObject()->SetActive(_active);
    else
        _controlledComponent->SetEnabled(_active);
    return 0;
}

} // namespace Kestrum
