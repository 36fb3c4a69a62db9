/*
 * Draws one of the endings at random and hands its index to ProcessResult. When repeats are
 * disallowed, the previous index is read from an Integer variable or from ownVarValue, and the new
 * one is stored for the next call.
 */
#include "framework/actions/flow/ActionRandomCheck.h"

#include "framework/core/GVar.h"

#include "engine/core/Random.h"

namespace Ovix
{

ActionRandomCheck::ActionRandomCheck()
    : ActionCheckMultipleSaved(ActionCategory::Variable, "Check random number",
                               "Follows one of its outputs at random, optionally never the same one twice in a row.")
{}

ActionEnd ActionRandomCheck::Choose(const ActionSteps& actions)
{
    const int outputs = static_cast<int>(endings.size());
    if (outputs <= 0)
    {
        LogWarning("Could not compute Random check because no values were possible!");
        return GenerateStopActionEnd();
    }

    int chosen = Engine::Random::Range(0, outputs);
    // With a single output the redraw below could never find a different index and would loop
    // forever, so that case skips it.
    if (outputs > 1 && disallowSuccessive)
    {
        const bool inVariable = saveToVariable && runtimeVariable && runtimeVariable->type == VariableType::Integer;
        if (saveToVariable && !inVariable)
            LogWarning("No Integer variable found!");
        // Without a usable variable the choice falls back to ownVarValue. That starts at -1, which
        // matches no index, so the first draw stands.
        const int previous = inVariable ? runtimeVariable->IntegerValue() : ownVarValue;
        // If the previous index was 1, a drawn 1 is thrown away and drawn again until another
        // index comes up.
        while (chosen == previous)
            chosen = Engine::Random::Range(0, outputs);
        ownVarValue = chosen;
        if (inVariable)
        {
            runtimeVariable->SetIntegerValue(chosen);
            UploadVariable();
        }
    }
    return ProcessResult(chosen, actions);
}

std::shared_ptr<ActionRandomCheck> ActionRandomCheck::CreateNew(int numOutputs, bool disallowSuccessive)
{
    auto action = std::make_shared<ActionRandomCheck>();
    action->numSockets = std::max(0, numOutputs);
    // Choose counts the endings, not numSockets, so both must be set to the same number. A
    // negative count becomes 0.
    action->endings.assign(static_cast<std::size_t>(action->numSockets), ActionEnd{});
    action->disallowSuccessive = disallowSuccessive;
    return action;
}

void ActionRandomCheck::Describe(TypeBuilder<ActionRandomCheck>& type)
{
    type.Base<ActionCheckMultipleSaved>()
        .Field("disallowSuccessive", &ActionRandomCheck::disallowSuccessive)
        .Field("ownVarValue", &ActionRandomCheck::ownVarValue);
}
ENGINE_REGISTER(ActionRandomCheck);

} // namespace Ovix
