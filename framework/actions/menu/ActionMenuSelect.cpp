/*
 * Moves the selection to a menu element, either the one named or the first visible one.
 * AssignValues resolves the names and slot, and Run then takes one of two routes: menus not drawn
 * with engine UI select by element title, while engine UI menus need the object behind the slot,
 * which goes to PlayerMenus.
 */
#include "framework/actions/menu/ActionMenuSelect.h"

#include "framework/actions/menu/MenuTarget.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"

namespace Ovix
{

ActionMenuSelect::ActionMenuSelect()
    : Action(ActionCategory::Menu, "Select element",
             "Selects an element of a menu, and one of its slots, for keyboard or controller navigation.")
{}

void ActionMenuSelect::AssignValues(const ParameterList* parameters)
{
    runtimeMenuName = MenuTarget::Name(parameters, menuNameParameterID, menuName);
    runtimeElementName = MenuTarget::Name(parameters, elementNameParameterID, elementName);
    slotIndex = AssignInteger(parameters, slotIndexParameterID, slotIndex);
}

float ActionMenuSelect::Run()
{
    const std::shared_ptr<Menu> menu = PlayerMenus::GetMenuWithName(runtimeMenuName);
    if (!menu)
        return 0;
    // The name is not looked up when the first visible element is wanted, so element stays null
    // until the loop finds one.
    std::shared_ptr<MenuElement> element = selectFirstVisible ? nullptr : menu->GetElementWithName(runtimeElementName);
    // Takes elements in the menu's own order and stops at the first match; null entries are passed
    // over.
    if (selectFirstVisible)
        for (const std::shared_ptr<MenuElement>& candidate : menu->elements)
            if (candidate && candidate->IsVisible())
            {
                element = candidate;
                break;
            }

    if (!menu->IsEngineUI())
    {
        // The menu warns of an element that it lacks or that is hidden.
        if (element || !selectFirstVisible)
            menu->Select(element ? element->title : runtimeElementName, slotIndex);
        return 0;
    }
    if (!element)
    {
        LogWarning("Cannot find element '" + runtimeElementName + "' inside Menu '" + runtimeMenuName + "'");
        return 0;
    }
    // Nothing is selected when there is no PlayerMenus or the element has no object for this slot.
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        if (const Ref<GameObject> object = element->GetObjectToSelect(slotIndex))
            playerMenus->SelectUIElement(object);
    return 0;
}

void ActionMenuSelect::Describe(TypeBuilder<ActionMenuSelect>& type)
{
    type.Base<Action>()
        .Field("menuName", &ActionMenuSelect::menuName)
        .Field("menuNameParameterID", &ActionMenuSelect::menuNameParameterID)
        .Field("elementName", &ActionMenuSelect::elementName)
        .Field("elementNameParameterID", &ActionMenuSelect::elementNameParameterID)
        .Field("slotIndex", &ActionMenuSelect::slotIndex)
        .Field("slotIndexParameterID", &ActionMenuSelect::slotIndexParameterID)
        .Field("selectFirstVisible", &ActionMenuSelect::selectFirstVisible);
}
ENGINE_REGISTER(ActionMenuSelect);

} // namespace Ovix
