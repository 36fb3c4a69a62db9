/*
 * Turns the number held by a pop-up variable into the choice of an output. AssignParentList
 * settles which local variables apply, AssignValues passes them to the lookup, and End reads the
 * variable that was found, so the three have to run in that order. The factories fill in only
 * where the variable is to be found.
 */
#include "framework/actions/variable/ActionVarPopup.h"

#include "framework/actionlists/ActionVariable.h"
#include "framework/core/GVar.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/Variables.h"

namespace Ovix
{

ActionVarPopup::ActionVarPopup()
    : ActionCheckMultiple(ActionCategory::Variable, "Pop Up switch",
                          "Follows the output that matches the chosen label of a pop-up variable.")
{}

void ActionVarPopup::AssignParentList(ActionList* actionList)
{
    localVariables = ActionVariable::LocalVariablesOf(actionList, localVariables);
    ActionCheckMultiple::AssignParentList(actionList);
}

void ActionVarPopup::AssignValues(const ParameterList* parameters)
{
    runtimeVariable = ActionVariable::Resolve(location, variableID, parameters, parameterID, variables,
                                              variablesConstantID, localVariables, isAssetFile)
                          .variable;
}

ActionEnd ActionVarPopup::End(const ActionSteps& actions)
{
    // A missing variable only logs here; the stop itself comes further down, after the check for
    // outputs.
    if (!runtimeVariable)
        LogWarning("Variable: Pop Up switch Action is referencing a Variable that does not exist!");
    else if (runtimeVariable->type != VariableType::PopUp)
    {
        LogWarning("Variable: Pop Up switch Action is referencing a Variable that is not a PopUp!");
        // Dropping the pointer sends a variable of the wrong type down the same path as a missing
        // one. The next AssignValues looks it up again.
        runtimeVariable = nullptr;
    }
    if (endings.empty())
    {
        LogWarning("Could not compute Random check because no values were possible!");
        return GenerateStopActionEnd();
    }
    if (!runtimeVariable)
        return GenerateStopActionEnd();
    // The value serves as a zero-based output index: a variable holding 2 asks for the third
    // output.
    return ProcessResult(runtimeVariable->IntegerValue(), actions);
}

namespace
{

std::shared_ptr<ActionVarPopup> Make(VariableLocation location, int variableID)
{
    // The other fields keep their defaults, so parameterID stays -1 until the caller sets it.
    auto action = std::make_shared<ActionVarPopup>();
    action->location = location;
    action->variableID = variableID;
    return action;
}

} // namespace

std::shared_ptr<ActionVarPopup> ActionVarPopup::CreateNew_Global(int globalVariableID)
{
    return Make(VariableLocation::Global, globalVariableID);
}

std::shared_ptr<ActionVarPopup> ActionVarPopup::CreateNew_Local(int localVariableID)
{
    return Make(VariableLocation::Local, localVariableID);
}

std::shared_ptr<ActionVarPopup> ActionVarPopup::CreateNew_Component(Ref<Variables> variables, int componentVariableID)
{
    auto action = Make(VariableLocation::Component, componentVariableID);
    // A component variable's ID is looked up within a Variables object, so this factory has to
    // supply one as well.
    action->variables = variables;
    return action;
}

void ActionVarPopup::Describe(TypeBuilder<ActionVarPopup>& type)
{
    // runtimeVariable is not registered, as AssignValues finds it anew.
    type.Base<ActionCheckMultiple>()
        .Field("variableID", &ActionVarPopup::variableID)
        .Field("variableNumber", &ActionVarPopup::variableNumber)
        .Field("location", &ActionVarPopup::location)
        .Field("localVariables", &ActionVarPopup::localVariables)
        .Field("variables", &ActionVarPopup::variables)
        .Field("variablesConstantID", &ActionVarPopup::variablesConstantID)
        .Field("parameterID", &ActionVarPopup::parameterID);
}
ENGINE_REGISTER(ActionVarPopup);

} // namespace Ovix
