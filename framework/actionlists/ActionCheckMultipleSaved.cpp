/*
 * Makes a skip repeat the output already taken instead of choosing again, and finds the variable
 * in which a choice can be recorded. AssignValues looks the variable up, then Run or Skip decides
 * whether the stored result applies, and End acts on that decision by returning lastResult or
 * calling the subclass's Choose.
 */
#include "framework/actionlists/ActionCheckMultipleSaved.h"

#include "framework/actionlists/ActionVariable.h"
#include "framework/core/GVar.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/Variables.h"

namespace Ovix
{

void ActionCheckMultipleSaved::AssignParentList(ActionList* actionList)
{
    localVariables = ActionVariable::LocalVariablesOf(actionList, localVariables);
    ActionCheckMultiple::AssignParentList(actionList);
}

void ActionCheckMultipleSaved::AssignValues(const ParameterList* parameters)
{
    // Cleared first, so that a variable found earlier is not used again once saveToVariable is
    // off.
    runtimeVariable = nullptr;
    runtimeVariables = {};
    if (!saveToVariable)
        return;
    const ActionVariable::Found found = ActionVariable::Resolve(
        location, variableID, parameters, parameterID, variables, variablesConstantID, localVariables, isAssetFile);
    runtimeVariable = found.variable;
    runtimeVariables = found.variables;
}

float ActionCheckMultipleSaved::Run()
{
    // A normal run chooses anew even when a result is stored, for example when the list loops back
    // to this action.
    followingStoredResult = false;
    return 0;
}

void ActionCheckMultipleSaved::Skip()
{
    // Only -10 counts as empty; -1, the index of an ending without a jump, is a stored result like
    // any other.
    followingStoredResult = lastResult.skipAction != ActionEnd::noStoredResult;
}

ActionEnd ActionCheckMultipleSaved::End(const ActionSteps& actions)
{
    if (followingStoredResult)
        return lastResult;
    return Choose(actions);
}

void ActionCheckMultipleSaved::UploadVariable()
{
    if (runtimeVariable)
        runtimeVariable->Upload(location, runtimeVariables);
}

void ActionCheckMultipleSaved::Describe(TypeBuilder<ActionCheckMultipleSaved>& type)
{
    type.Base<ActionCheckMultiple>()
        .Field("saveToVariable", &ActionCheckMultipleSaved::saveToVariable)
        .Field("parameterID", &ActionCheckMultipleSaved::parameterID)
        .Field("variableID", &ActionCheckMultipleSaved::variableID)
        .Field("location", &ActionCheckMultipleSaved::location)
        .Field("localVariables", &ActionCheckMultipleSaved::localVariables)
        .Field("variables", &ActionCheckMultipleSaved::variables)
        .Field("variablesConstantID", &ActionCheckMultipleSaved::variablesConstantID)
        .Field("runtimeVariables", &ActionCheckMultipleSaved::runtimeVariables);
}
ENGINE_REGISTER(ActionCheckMultipleSaved);

} // namespace Ovix
