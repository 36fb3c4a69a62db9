/*
 * Keeps the endings of a many-way branch and returns the one whose index a subclass passes to
 * ProcessResult, with its jump worked out for the current list.
 */
#include "framework/actionlists/ActionCheckMultiple.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/Cutscene.h"

namespace Ovix
{

ActionCheckMultiple::ActionCheckMultiple()
{
    numSockets = 2;
}

ActionCheckMultiple::ActionCheckMultiple(ActionCategory category, std::string title, std::string description)
    : Action(category, std::move(title), std::move(description))
{
    numSockets = 2;
}

ActionEnd ActionCheckMultiple::End(const ActionSteps& actions)
{
    // No ending has the index -1, so this takes the warning path in ProcessResult and stops the
    // list.
    return ProcessResult(-1, actions);
}

ActionEnd ActionCheckMultiple::ProcessResult(int i, const ActionSteps& actions)
{
    if (i < 0 || i >= static_cast<int>(endings.size()))
    {
        LogWarning("Attempting to follow socket " + std::to_string(i) + ", but it doesn't exist! (" + TypeLabel() +
                   ")");
        return GenerateStopActionEnd();
    }

    // A reference, not a copy, so that the index resolved below stays in `endings`.
    ActionEnd& ending = endings[static_cast<std::size_t>(i)];
    // Only a Skip has an index to resolve; other results are returned as stored.
    if (ending.resultAction == ResultAction::Skip)
        ending.skipAction = GenerateActionEnd(ending.resultAction, ending.linkedAsset, ending.linkedCutscene,
                                              ending.skipAction, ending.skipActionActual, actions)
                                .skipAction;
    return ending;
}

void ActionCheckMultiple::Describe(TypeBuilder<ActionCheckMultiple>& type)
{
    type.Base<Action>().Field("endings", &ActionCheckMultiple::endings);
}
ENGINE_REGISTER(ActionCheckMultiple);

} // namespace Ovix
