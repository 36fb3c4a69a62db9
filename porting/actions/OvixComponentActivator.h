#pragma once

#include "framework/actionlists/Action.h"
#include "porting/core/Vocabulary.h"

namespace Kestrum
{

/// Switches a component, or the whole object it is on, on or off.
class OvixComponentActivator : public Ovix::Action
{
public:
    bool _active = false;
    /// The component's object rather than the component.
    bool _controlGameObject = false;
    Ref<Component> _controlledComponent;

    OvixComponentActivator();

    float Run() override;

    static void Describe(TypeBuilder<OvixComponentActivator>& type);
};

} // namespace Kestrum
