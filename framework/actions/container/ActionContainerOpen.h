#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class Container;
class LocalVariables;
class MenuInventoryBox;

/// Opens a container as if the player had clicked it, or shows its contents in a given inventory box.
class ActionContainerOpen : public Action
{
public:
    bool useActive = false;
    int parameterID = -1;
    int constantID = 0;
    Ref<Container> container;
    Ref<Container> runtimeContainer;
    /// Shows the container in the inventory box named below instead of opening it.
    bool setElement = false;
    std::string menuName;
    std::string containerElementName;
    int menuParameterID = -1;
    int elementParameterID = -1;
    Ref<LocalVariables> localVariables;
    std::shared_ptr<MenuInventoryBox> runtimeInventoryBox;

    ActionContainerOpen();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionContainerOpen> CreateNew(Ref<Container> containerToOpen);

    static void Describe(TypeBuilder<ActionContainerOpen>& type);

private:
    bool ShowsInElement() const { return setElement && !useActive; }

    /// The names with their tokens replaced, for the warning.
    std::string runtimeMenuName;
    std::string runtimeElementName;
};

} // namespace Ovix
