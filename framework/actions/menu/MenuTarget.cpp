/*
 * Turns the text an action holds for a menu or an element into the live object. Name yields the
 * final string that the two lookups expect, as neither of them resolves parameters or tokens
 * itself. FindJournal builds on FindElement and reports failures through the action it is given.
 */
#include "framework/actions/menu/MenuTarget.h"

#include "framework/core/AdvGame.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuJournal.h"
#include "framework/save/Options.h"

namespace Ovix
{

std::string MenuTarget::Name(const ParameterList* parameters, int parameterID, const std::string& field,
                             Ref<LocalVariables> localVariables)
{
    // The parameter override comes first, so tokens inside a parameter's text are replaced too.
    return AdvGame::ConvertTokens(Action::AssignString(parameters, parameterID, field), Options::GetLanguage(),
                                  localVariables, parameters);
}

std::shared_ptr<MenuElement> MenuTarget::FindElement(std::string_view menuName, std::string_view elementName)
{
    const std::shared_ptr<Menu> menu = PlayerMenus::GetMenuWithName(menuName);
    return menu ? menu->GetElementWithName(elementName) : nullptr;
}

std::shared_ptr<MenuJournal> MenuTarget::FindJournal(const Action& action, std::string_view menuName,
                                                     std::string_view elementName)
{
    const std::shared_ptr<MenuElement> element = FindElement(menuName, elementName);
    if (!element)
    {
        // Also reached when the menu itself is missing, since FindElement returns null in both
        // cases.
        action.LogWarning("Could not find menu element of name '" + std::string(elementName) + "' inside '" +
                          std::string(menuName) + "'");
        return nullptr;
    }
    auto journal = std::dynamic_pointer_cast<MenuJournal>(element);
    if (!journal)
        action.LogWarning(std::string(elementName) + " is not a journal!");
    return journal;
}

} // namespace Ovix
