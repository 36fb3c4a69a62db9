#include "framework/actions/variable/ActionVarSequence.h"

#include "framework/actionlists/ActionVariable.h"
#include "framework/core/GVar.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/Variables.h"

namespace Ovix
{

ActionVarSequence::ActionVarSequence()
    : ActionCheckMultiple(ActionCategory::Variable, "Run sequence",
                          "Follows the next output each time it runs, looping back to the first or staying on the "
                          "last.")
{}

void ActionVarSequence::AssignParentList(ActionList* actionList)
{
    localVariables = ActionVariable::LocalVariablesOf(actionList, localVariables);
    ActionCheckMultiple::AssignParentList(actionList);
}

void ActionVarSequence::AssignValues(const ParameterList* parameters)
{
    runtimeVariable = nullptr;
    runtimeVariables = {};
    if (!saveToVariable)
        return;
    const ActionVariable::Found found = ActionVariable::Resolve(
        location, variableID, parameters, parameterID, variables, variablesConstantID, localVariables, isAssetFile);
    runtimeVariable = found.variable;
    runtimeVariables = found.variables;
}

float ActionVarSequence::Run()
{
    followingStoredResult = false;
    return 0;
}

void ActionVarSequence::Skip()
{
    followingStoredResult = lastResult.skipAction != ActionEnd::noStoredResult;
}

ActionEnd ActionVarSequence::End(const ActionSteps& actions)
{
    if (followingStoredResult)
        return lastResult;
    const int outcomes = static_cast<int>(endings.size());
    if (outcomes <= 0)
    {
        LogWarning("Could not compute Random check because no values were possible!");
        return GenerateStopActionEnd();
    }

    if (!saveToVariable)
    {
        const int index = ownVarValue;
        ++ownVarValue;
        if (ownVarValue >= outcomes)
            ownVarValue = doLoop ? 0 : outcomes - 1;
        return ProcessResult(std::min(index, outcomes - 1), actions);
    }

    if (variableID == -1 || !runtimeVariable)
        return GenerateStopActionEnd();
    if (runtimeVariable->type != VariableType::Integer)
    {
        LogWarning("'Variable: Run sequence' Action is referencing a Variable that does not exist or is not an "
                   "Integer!");
        return GenerateStopActionEnd();
    }
    // The stored count starts at 1, so both 0 and 1 choose the first output.
    const int count = std::max(1, runtimeVariable->IntegerValue());
    const int next = count + 1 > outcomes ? (doLoop ? 1 : outcomes) : count + 1;
    runtimeVariable->SetIntegerValue(next);
    runtimeVariable->Upload(location, runtimeVariables);
    return ProcessResult(std::min(count, outcomes) - 1, actions);
}

std::shared_ptr<ActionVarSequence> ActionVarSequence::CreateNew(int numOutcomes, bool doLoop)
{
    auto action = std::make_shared<ActionVarSequence>();
    action->numSockets = std::max(0, numOutcomes);
    action->endings.assign(static_cast<std::size_t>(action->numSockets), ActionEnd{});
    action->doLoop = doLoop;
    return action;
}

void ActionVarSequence::Describe(TypeBuilder<ActionVarSequence>& type)
{
    type.Base<ActionCheckMultiple>()
        .Field("parameterID", &ActionVarSequence::parameterID)
        .Field("variableID", &ActionVarSequence::variableID)
        .Field("doLoop", &ActionVarSequence::doLoop)
        .Field("saveToVariable", &ActionVarSequence::saveToVariable)
        .Field("ownVarValue", &ActionVarSequence::ownVarValue)
        .Field("location", &ActionVarSequence::location)
        .Field("localVariables", &ActionVarSequence::localVariables)
        .Field("variables", &ActionVarSequence::variables)
        .Field("variablesConstantID", &ActionVarSequence::variablesConstantID)
        .Field("runtimeVariables", &ActionVarSequence::runtimeVariables);
}
ENGINE_REGISTER(ActionVarSequence);

} // namespace Ovix
