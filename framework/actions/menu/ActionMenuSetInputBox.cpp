/*
 * Replaces the text of an input box in a menu. AssignValues resolves the names and both possible
 * sources, the entered text and the variable ID, and Run then finds the box and uses the source
 * that setMenuInputBoxSource picks.
 */
#include "framework/actions/menu/ActionMenuSetInputBox.h"

#include "framework/actions/menu/MenuTarget.h"
#include "framework/core/GlobalVariables.h"
#include "framework/interface/menus/MenuInput.h"
#include "framework/save/Options.h"

namespace Ovix
{

ActionMenuSetInputBox::ActionMenuSetInputBox()
    : Action(ActionCategory::Menu, "Set Input box text",
             "Replaces the text of a menu's Input box, with text entered here or the value of a Global variable.")
{}

void ActionMenuSetInputBox::AssignValues(const ParameterList* parameters)
{
    runtimeMenuName = MenuTarget::Name(parameters, menuNameParameterID, menuName);
    runtimeElementName = MenuTarget::Name(parameters, elementNameParameterID, elementName);
    // Both sources are filled in whichever one is in use; the choice is left to Run.
    newLabel = AssignString(parameters, newLabelParameterID, newLabel);
    varID = AssignVariableID(parameters, varParameterID, varID);
}

float ActionMenuSetInputBox::Run()
{
    // The cast gives null both when no element is found and when the element is not an input box,
    // so the warning below covers the two cases.
    const auto input =
        std::dynamic_pointer_cast<MenuInput>(MenuTarget::FindElement(runtimeMenuName, runtimeElementName));
    if (!input)
    {
        LogWarning("Cannot find Element '" + runtimeElementName + "' within Menu '" + runtimeMenuName + "'");
        return 0;
    }
    // The variable is read at the time of the run, in the current language, so a change made to it
    // after AssignValues still shows.
    if (setMenuInputBoxSource == SetMenuInputBoxSource::FromGlobalVariable)
        input->SetLabel(GlobalVariables::GetStringValue(varID, true, Options::GetLanguage()));
    else
        input->SetLabel(newLabel);
    return 0;
}

void ActionMenuSetInputBox::Describe(TypeBuilder<ActionMenuSetInputBox>& type)
{
    type.Base<Action>()
        .Field("menuName", &ActionMenuSetInputBox::menuName)
        .Field("menuNameParameterID", &ActionMenuSetInputBox::menuNameParameterID)
        .Field("elementName", &ActionMenuSetInputBox::elementName)
        .Field("elementNameParameterID", &ActionMenuSetInputBox::elementNameParameterID)
        .Field("newLabel", &ActionMenuSetInputBox::newLabel)
        .Field("newLabelParameterID", &ActionMenuSetInputBox::newLabelParameterID)
        .Field("setMenuInputBoxSource", &ActionMenuSetInputBox::setMenuInputBoxSource)
        .Field("varID", &ActionMenuSetInputBox::varID)
        .Field("varParameterID", &ActionMenuSetInputBox::varParameterID);
}
ENGINE_REGISTER(ActionMenuSetInputBox);

} // namespace Ovix
