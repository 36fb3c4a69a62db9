#include "framework/actions/flow/ActionRandomCheck.h"

#include "framework/actionlists/ActionVariable.h"
#include "framework/core/GVar.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/Variables.h"

#include "engine/core/Random.h"

namespace Ovix
{

ActionRandomCheck::ActionRandomCheck()
    : ActionCheckMultiple(ActionCategory::Variable, "Check random number",
                          "Follows one of its outputs at random, optionally never the same one twice in a row.")
{}

void ActionRandomCheck::AssignParentList(ActionList* actionList)
{
    localVariables = ActionVariable::LocalVariablesOf(actionList, localVariables);
    ActionCheckMultiple::AssignParentList(actionList);
}

void ActionRandomCheck::AssignValues(const ParameterList* parameters)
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

float ActionRandomCheck::Run()
{
    followingStoredResult = false;
    return 0;
}

void ActionRandomCheck::Skip()
{
    followingStoredResult = lastResult.skipAction != ActionEnd::noStoredResult;
}

ActionEnd ActionRandomCheck::End(const ActionSteps& actions)
{
    if (followingStoredResult)
        return lastResult;
    const int outputs = static_cast<int>(endings.size());
    if (outputs <= 0)
    {
        LogWarning("Could not compute Random check because no values were possible!");
        return GenerateStopActionEnd();
    }

    int chosen = Engine::Random::Range(0, outputs);
    if (outputs > 1 && disallowSuccessive)
    {
        const bool inVariable = saveToVariable && runtimeVariable && runtimeVariable->type == VariableType::Integer;
        if (saveToVariable && !inVariable)
            LogWarning("No Integer variable found!");
        const int previous = inVariable ? runtimeVariable->IntegerValue() : ownVarValue;
        while (chosen == previous)
            chosen = Engine::Random::Range(0, outputs);
        ownVarValue = chosen;
        if (inVariable)
        {
            runtimeVariable->SetIntegerValue(chosen);
            runtimeVariable->Upload(location, runtimeVariables);
        }
    }
    return ProcessResult(chosen, actions);
}

std::shared_ptr<ActionRandomCheck> ActionRandomCheck::CreateNew(int numOutputs, bool disallowSuccessive)
{
    auto action = std::make_shared<ActionRandomCheck>();
    action->numSockets = std::max(0, numOutputs);
    action->endings.assign(static_cast<std::size_t>(action->numSockets), ActionEnd{});
    action->disallowSuccessive = disallowSuccessive;
    return action;
}

void ActionRandomCheck::Describe(TypeBuilder<ActionRandomCheck>& type)
{
    type.Base<ActionCheckMultiple>()
        .Field("disallowSuccessive", &ActionRandomCheck::disallowSuccessive)
        .Field("saveToVariable", &ActionRandomCheck::saveToVariable)
        .Field("ownVarValue", &ActionRandomCheck::ownVarValue)
        .Field("parameterID", &ActionRandomCheck::parameterID)
        .Field("variableID", &ActionRandomCheck::variableID)
        .Field("location", &ActionRandomCheck::location)
        .Field("variables", &ActionRandomCheck::variables)
        .Field("variablesConstantID", &ActionRandomCheck::variablesConstantID)
        .Field("localVariables", &ActionRandomCheck::localVariables);
}
ENGINE_REGISTER(ActionRandomCheck);

} // namespace Ovix
