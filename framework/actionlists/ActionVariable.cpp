/*
 * Finds the variable an action refers to, whichever of three places holds it, and the local
 * variables such a lookup should use. LocalVariablesOf supplies the scene's set, which is then
 * passed to Resolve as localVariables. Resolve lets a bound parameter override the action's own
 * choice and can return a null variable, so callers must test for it.
 */
#include "framework/actionlists/ActionVariable.h"

#include "framework/actionlists/ActionList.h"
#include "framework/core/EngineVersionHandler.h"
#include "framework/core/GVar.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/Variables.h"

namespace Ovix
{

ActionVariable::Found ActionVariable::Resolve(VariableLocation location, int variableID,
                                              const ParameterList* parameters, int parameterID,
                                              Ref<Variables> variables, int variablesConstantID,
                                              Ref<LocalVariables> localVariables, bool isAssetFile)
{
    switch (location)
    {
    case VariableLocation::Global:
        return {GlobalVariables::GetVariable(Action::AssignVariableID(parameters, parameterID, variableID), true), {}};
    case VariableLocation::Local:
        // An asset belongs to no scene, so there are no local variables to look in and both
        // results stay empty.
        if (isAssetFile)
            return {};
        return {
            LocalVariables::GetVariable(Action::AssignVariableID(parameters, parameterID, variableID), localVariables),
            {}};
    case VariableLocation::Component:
    {
        const Ref<Variables> component = Action::AssignFile<Variables>(variablesConstantID, variables);
        std::shared_ptr<GVar> variable = component ? component->GetVariable(variableID) : nullptr;
        // The component's own variable is the fallback if no parameter is bound. The same
        // parameterID goes to both calls, so that the variable and the component returned with it
        // belong together.
        variable = Action::AssignVariable(parameters, parameterID, variable);
        return {variable, Action::AssignVariablesComponent(parameters, parameterID, component)};
    }
    }
    return {};
}

Ref<LocalVariables> ActionVariable::LocalVariablesOf(const ActionList* actionList, Ref<LocalVariables> previous)
{
    // With a list, previous is not used at all, even when the list's scene yields nothing; the
    // open scene then fills the gap.
    Ref<LocalVariables> found =
        actionList ? EngineVersionHandler::GetLocalVariablesOfGameObject(actionList->GetGameObject()) : previous;
    return found ? found : VaraZirizev::GetLocalVariables();
}

std::string_view ActionVariable::LocationName(VariableLocation location)
{
    switch (location)
    {
    case VariableLocation::Global: return "Global";
    case VariableLocation::Local: return "Local";
    case VariableLocation::Component: return "Component";
    }
    return "";
}

} // namespace Ovix
