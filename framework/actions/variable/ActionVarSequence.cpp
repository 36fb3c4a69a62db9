/*
 * Steps through the outputs in order, remembering between runs which one comes next. The position
 * lives either in ownVarValue, counted from 0, or in an Integer variable, counted from 1;
 * saveToVariable decides which. Both ways store the next position before handing the current one
 * to ProcessResult.
 */
#include "framework/actions/variable/ActionVarSequence.h"

#include "framework/core/GVar.h"

namespace Ovix
{

ActionVarSequence::ActionVarSequence()
    : ActionCheckMultipleSaved(ActionCategory::Variable, "Run sequence",
                               "Follows the next output each time it runs, looping back to the first or staying on "
                               "the last.")
{}

ActionEnd ActionVarSequence::Choose(const ActionSteps& actions)
{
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
        // With three outputs the chosen indexes run 0, 1, 2, 0 when looping and 0, 1, 2, 2 when
        // not.
        if (ownVarValue >= outcomes)
            ownVarValue = doLoop ? 0 : outcomes - 1;
        // The limit matters when ownVarValue starts beyond the outputs: 5 with three outputs gives
        // index 2.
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
    // With three outputs, a count of 3 is followed by 1 when looping and stays 3 otherwise.
    const int next = count + 1 > outcomes ? (doLoop ? 1 : outcomes) : count + 1;
    runtimeVariable->SetIntegerValue(next);
    UploadVariable();
    return ProcessResult(std::min(count, outcomes) - 1, actions);
}

std::shared_ptr<ActionVarSequence> ActionVarSequence::CreateNew(int numOutcomes, bool doLoop)
{
    auto action = std::make_shared<ActionVarSequence>();
    // A negative number becomes 0 before the cast below, which would turn it into a huge size.
    // With no outputs, Choose stops.
    action->numSockets = std::max(0, numOutcomes);
    action->endings.assign(static_cast<std::size_t>(action->numSockets), ActionEnd{});
    action->doLoop = doLoop;
    return action;
}

void ActionVarSequence::Describe(TypeBuilder<ActionVarSequence>& type)
{
    type.Base<ActionCheckMultipleSaved>()
        .Field("doLoop", &ActionVarSequence::doLoop)
        .Field("ownVarValue", &ActionVarSequence::ownVarValue);
}
ENGINE_REGISTER(ActionVarSequence);

} // namespace Ovix
