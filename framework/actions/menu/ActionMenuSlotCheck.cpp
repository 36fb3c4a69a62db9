/*
 * Compares an element's slot count with a number. AssignValues resolves the names and the number
 * first, and CheckCondition then finds the element and leaves the comparison to ActionComparison.
 */
#include "framework/actions/menu/ActionMenuSlotCheck.h"

#include "framework/actions/menu/MenuTarget.h"
#include "framework/interface/MenuElement.h"

namespace Ovix
{

ActionMenuSlotCheck::ActionMenuSlotCheck()
    : ActionCheck(ActionCategory::Menu, "Check num slots",
                  "Compares the number of slots that a menu element shows with a number.")
{}

void ActionMenuSlotCheck::AssignValues(const ParameterList* parameters)
{
    runtimeMenuName = MenuTarget::Name(parameters, menuToCheckParameterID, menuToCheck);
    runtimeElementName = MenuTarget::Name(parameters, elementToCheckParameterID, elementToCheck);
    numToCheck = AssignInteger(parameters, numToCheckParameterID, numToCheck);
}

bool ActionMenuSlotCheck::CheckCondition()
{
    const std::shared_ptr<MenuElement> element = MenuTarget::FindElement(runtimeMenuName, runtimeElementName);
    // A missing element gives false whatever intCondition is; it is not treated as having 0 slots.
    // With a count of 4, EqualTo and a numToCheck of 4, the result is true.
    return element && ActionComparison::Compare(element->GetNumSlots(), intCondition, numToCheck);
}

void ActionMenuSlotCheck::Describe(TypeBuilder<ActionMenuSlotCheck>& type)
{
    // The resolved names are not listed, as AssignValues rebuilds them.
    type.Base<ActionCheck>()
        .Field("menuToCheck", &ActionMenuSlotCheck::menuToCheck)
        .Field("menuToCheckParameterID", &ActionMenuSlotCheck::menuToCheckParameterID)
        .Field("elementToCheck", &ActionMenuSlotCheck::elementToCheck)
        .Field("elementToCheckParameterID", &ActionMenuSlotCheck::elementToCheckParameterID)
        .Field("numToCheck", &ActionMenuSlotCheck::numToCheck)
        .Field("numToCheckParameterID", &ActionMenuSlotCheck::numToCheckParameterID)
        .Field("intCondition", &ActionMenuSlotCheck::intCondition);
}
ENGINE_REGISTER(ActionMenuSlotCheck);

} // namespace Ovix
