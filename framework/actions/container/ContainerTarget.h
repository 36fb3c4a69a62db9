#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class Container;

/// The container that a container action names, found as its list assigns its parameters.
class ContainerTarget
{
public:
    /// With `useActive`, the container that the player has open; otherwise the one that a parameter or constant ID
    /// names, else the field.
    static Ref<Container> Resolve(const ParameterList* parameters, bool useActive, int parameterID, int constantID,
                                  Ref<Container> field);
};

} // namespace Ovix
