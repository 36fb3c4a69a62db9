/*
 * Either interacts with a container directly or hands it to an inventory box in a menu.
 * AssignValues finds the container and, for the second way, looks up the box by menu and element
 * name. Run then acts on what was found, so it must come after AssignValues.
 */
#include "framework/actions/container/ActionContainerOpen.h"

#include "framework/actionlists/ActionVariable.h"
#include "framework/actions/container/ContainerTarget.h"
#include "framework/actions/menu/MenuTarget.h"
#include "framework/core/AdvGame.h"
#include "framework/core/LocalVariables.h"
#include "framework/gameplay/Container.h"
#include "framework/interface/menus/MenuInventoryBox.h"
#include "framework/save/Options.h"

#include "engine/scene/GameObject.h"

namespace Ovix
{

ActionContainerOpen::ActionContainerOpen()
    : Action(ActionCategory::Container, "Open",
             "Opens a container as though the player had clicked it, or shows its contents in an InventoryBox "
             "element.")
{}

void ActionContainerOpen::AssignParentList(ActionList* actionList)
{
    // AssignValues passes this on when it converts the tokens in both names, so the list has to be
    // assigned before then.
    localVariables = ActionVariable::LocalVariablesOf(actionList, localVariables);
    Action::AssignParentList(actionList);
}

void ActionContainerOpen::AssignValues(const ParameterList* parameters)
{
    runtimeContainer = ContainerTarget::Resolve(parameters, useActive, parameterID, constantID, container);
    // Cleared first, so that the early return below cannot leave a box found by an earlier call.
    runtimeInventoryBox = nullptr;
    // If the box is wanted but a name is empty, the lookup is skipped, and Run logs its warning
    // because no box was set.
    if (!ShowsInElement() || menuName.empty() || containerElementName.empty())
        return;
    const int language = Options::GetLanguage();
    runtimeMenuName = AdvGame::ConvertTokens(AssignString(parameters, menuParameterID, menuName), language,
                                             localVariables, parameters);
    runtimeElementName = AdvGame::ConvertTokens(AssignString(parameters, elementParameterID, containerElementName),
                                                language, localVariables, parameters);
    // The cast gives null for an element of another type, so a wrong kind of element is handled
    // just like one that was not found.
    runtimeInventoryBox =
        std::dynamic_pointer_cast<MenuInventoryBox>(MenuTarget::FindElement(runtimeMenuName, runtimeElementName));
}

float ActionContainerOpen::Run()
{
    // A disabled container is passed over without a warning, whichever way it was to be shown.
    if (!runtimeContainer || !runtimeContainer->IsActiveAndEnabled())
        return 0;
    // useActive takes precedence over setElement: with both on, the container is interacted with
    // and no box is used.
    if (!ShowsInElement())
    {
        runtimeContainer->Interact();
        return 0;
    }
    if (!runtimeInventoryBox)
    {
        LogWarning("Could not find an InventoryBox element '" + runtimeElementName + "' in Menu '" + runtimeMenuName +
                   "'");
        return 0;
    }
    runtimeInventoryBox->overrideContainer = runtimeContainer;
    return 0;
}

std::shared_ptr<ActionContainerOpen> ActionContainerOpen::CreateNew(Ref<Container> containerToOpen)
{
    auto action = std::make_shared<ActionContainerOpen>();
    action->container = containerToOpen;
    return action;
}

void ActionContainerOpen::Describe(TypeBuilder<ActionContainerOpen>& type)
{
    type.Base<Action>()
        .Field("useActive", &ActionContainerOpen::useActive)
        .Field("parameterID", &ActionContainerOpen::parameterID)
        .Field("constantID", &ActionContainerOpen::constantID)
        .Field("container", &ActionContainerOpen::container)
        .Field("setElement", &ActionContainerOpen::setElement)
        .Field("menuName", &ActionContainerOpen::menuName)
        .Field("containerElementName", &ActionContainerOpen::containerElementName)
        .Field("menuParameterID", &ActionContainerOpen::menuParameterID)
        .Field("elementParameterID", &ActionContainerOpen::elementParameterID)
        .Field("localVariables", &ActionContainerOpen::localVariables);
}
ENGINE_REGISTER(ActionContainerOpen);

} // namespace Ovix
