/*
 * Answers a yes or no question about a menu or one of its elements. AssignParentList finds the
 * local variables, AssignValues uses them to resolve the two names, and CheckCondition looks up
 * the menu by the resolved name, so the three depend on being called in that order.
 */
#include "framework/actions/menu/ActionMenuCheck.h"

#include "framework/actionlists/ActionVariable.h"
#include "framework/actions/menu/MenuTarget.h"
#include "framework/core/LocalVariables.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"

namespace Ovix
{

ActionMenuCheck::ActionMenuCheck()
    : ActionCheck(ActionCategory::Menu, "Check state",
                  "Checks whether a menu is on or locked, or whether one of its elements is visible.")
{}

void ActionMenuCheck::AssignParentList(ActionList* actionList)
{
    // Set before AssignValues needs it to replace tokens in the names; the current value is handed
    // in as well.
    localVariables = ActionVariable::LocalVariablesOf(actionList, localVariables);
    ActionCheck::AssignParentList(actionList);
}

void ActionMenuCheck::AssignValues(const ParameterList* parameters)
{
    _menuToCheck = MenuTarget::Name(parameters, menuToCheckParameterID, menuToCheck, localVariables);
    _elementToCheck = MenuTarget::Name(parameters, elementToCheckParameterID, elementToCheck, localVariables);
}

bool ActionMenuCheck::CheckCondition()
{
    const std::shared_ptr<Menu> menu = PlayerMenus::GetMenuWithName(_menuToCheck);
    // A menu that cannot be found gives false for each check type, the same answer as one that is
    // hidden or unlocked.
    if (!menu)
        return false;
    switch (checkType)
    {
    case MenuCheckType::MenuIsVisible: return menu->IsVisible();
    case MenuCheckType::MenuIsLocked: return menu->isLocked;
    case MenuCheckType::ElementIsVisible:
    {
        const std::shared_ptr<MenuElement> element = menu->GetElementWithName(_elementToCheck);
        // A missing element counts as not visible. The menu's own visibility is not tested
        // separately here.
        return element && element->IsVisible();
    }
    }
    return false;
}

void ActionMenuCheck::Describe(TypeBuilder<ActionMenuCheck>& type)
{
    // The two resolved names are left out, since AssignValues works them out again from the fields
    // listed.
    type.Base<ActionCheck>()
        .Field("checkType", &ActionMenuCheck::checkType)
        .Field("menuToCheck", &ActionMenuCheck::menuToCheck)
        .Field("menuToCheckParameterID", &ActionMenuCheck::menuToCheckParameterID)
        .Field("elementToCheck", &ActionMenuCheck::elementToCheck)
        .Field("elementToCheckParameterID", &ActionMenuCheck::elementToCheckParameterID)
        .Field("localVariables", &ActionMenuCheck::localVariables);
}
ENGINE_REGISTER(ActionMenuCheck);

} // namespace Ovix
