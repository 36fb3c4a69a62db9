/*
 * Chooses between the container the player has open and the one named by the action's own
 * settings.
 */
#include "framework/actions/container/ContainerTarget.h"

#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Container.h"
#include "framework/interface/PlayerInput.h"

namespace Ovix
{

Ref<Container> ContainerTarget::Resolve(const ParameterList* parameters, bool useActive, int parameterID,
                                        int constantID, Ref<Container> field)
{
    // With useActive there is no falling back: if no container is open, the field is still
    // ignored.
    if (useActive)
    {
        const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
        return playerInput ? playerInput->activeContainer : Ref<Container>{};
    }
    return Action::AssignFile<Container>(parameters, parameterID, constantID, field);
}

} // namespace Ovix
