/*
 * Copies one variable's value into another, each found in its own location. AssignParentList
 * supplies the local variables, AssignValues resolves the source and the target, and Run copies
 * the value, reports the change and uploads the target. The action asks for no waiting time, and a
 * missing side is logged rather than halting the list.
 */
#include "framework/actions/variable/ActionVarCopy.h"

#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/ActionVariable.h"
#include "framework/core/GVar.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/Variables.h"

namespace Ovix
{

ActionVarCopy::ActionVarCopy()
    : Action(ActionCategory::Variable, "Copy", "Copies the value of one variable into another, of any location.")
{}

void ActionVarCopy::AssignParentList(ActionList* actionList)
{
    // AssignValues uses this for both the source and the target, so it has to be set first.
    localVariables = ActionVariable::LocalVariablesOf(actionList, localVariables);
    Action::AssignParentList(actionList);
}

void ActionVarCopy::AssignValues(const ParameterList* parameters)
{
    // The source is only read, so its link is not synchronised first.
    if (oldLocation == VariableLocation::Global)
        oldRuntimeVariable =
            GlobalVariables::GetVariable(AssignVariableID(parameters, oldParameterID, oldVariableID), false);
    else
        oldRuntimeVariable = ActionVariable::Resolve(oldLocation, oldVariableID, parameters, oldParameterID,
                                                     oldVariables, oldVariablesConstantID, localVariables, isAssetFile)
                                 .variable;

    // The target keeps its Variables component besides the variable itself, because Upload in Run
    // takes both. Unlike the source, it goes through Resolve for global variables as well.
    const ActionVariable::Found target =
        ActionVariable::Resolve(newLocation, newVariableID, parameters, newParameterID, newVariables,
                                newVariablesConstantID, localVariables, isAssetFile);
    newRuntimeVariable = target.variable;
    newRuntimeVariables = target.variables;
}

float ActionVarCopy::Run()
{
    // Both sides must exist before anything is changed, so a failed lookup leaves the target as it
    // was. ActionVarCheck, by contrast, stops the list when its variable is missing.
    if (!oldRuntimeVariable || !newRuntimeVariable)
    {
        LogWarning("Cannot copy variable since it cannot be found!");
        return 0;
    }
    newRuntimeVariable->CopyFromVariable(oldRuntimeVariable, oldLocation);
    // The order matters: the value is copied first, so the manager hears of a change that has
    // already happened and the upload works on the new value. Without a manager the upload still
    // takes place.
    if (const Ref<ActionListManager> manager = VaraZirizev::GetActionListManager())
        manager->VariableChanged();
    newRuntimeVariable->Upload(newLocation, newRuntimeVariables);
    return 0;
}

std::shared_ptr<ActionVarCopy> ActionVarCopy::CreateNew(VariableLocation fromVariableLocation,
                                                        Ref<Variables> fromVariables, int fromVariableID,
                                                        VariableLocation toVariableLocation, Ref<Variables> toVariables,
                                                        int toVariableID)
{
    // Only IDs, locations and references are stored here; the variables are looked up in
    // AssignValues, which must therefore come before Run.
    auto action = std::make_shared<ActionVarCopy>();
    action->oldLocation = fromVariableLocation;
    action->oldVariables = fromVariables;
    action->oldVariableID = fromVariableID;
    action->newLocation = toVariableLocation;
    action->newVariables = toVariables;
    action->newVariableID = toVariableID;
    return action;
}

void ActionVarCopy::Describe(TypeBuilder<ActionVarCopy>& type)
{
    type.Base<Action>()
        .Field("oldParameterID", &ActionVarCopy::oldParameterID)
        .Field("oldVariableID", &ActionVarCopy::oldVariableID)
        .Field("oldLocation", &ActionVarCopy::oldLocation)
        .Field("newParameterID", &ActionVarCopy::newParameterID)
        .Field("newVariableID", &ActionVarCopy::newVariableID)
        .Field("newLocation", &ActionVarCopy::newLocation)
        .Field("oldVariables", &ActionVarCopy::oldVariables)
        .Field("oldVariablesConstantID", &ActionVarCopy::oldVariablesConstantID)
        .Field("newVariables", &ActionVarCopy::newVariables)
        .Field("newVariablesConstantID", &ActionVarCopy::newVariablesConstantID)
        .Field("localVariables", &ActionVarCopy::localVariables)
        .Field("newRuntimeVariables", &ActionVarCopy::newRuntimeVariables);
}
ENGINE_REGISTER(ActionVarCopy);

} // namespace Ovix
