#include "framework/actions/flow/ActionParallel.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/Cutscene.h"

namespace Ovix
{

ActionParallel::ActionParallel()
    : Action(ActionCategory::ActionList, "Run in parallel",
             "Runs any subsequent Actions (whether or not they are connected to this one) in parallel.")
{
    numSockets = 2;
    endings = {ActionEnd{}, ActionEnd{}};
}

std::vector<ActionEnd>& ActionParallel::Ends(const ActionSteps& actions, bool)
{
    for (ActionEnd& ending : endings)
        if (ending.resultAction == ResultAction::Skip)
            ending.skipAction = GenerateActionEnd(ending.resultAction, ending.linkedAsset, ending.linkedCutscene,
                                                  ending.skipAction, ending.skipActionActual, actions)
                                    .skipAction;
    return endings;
}

std::shared_ptr<ActionParallel> ActionParallel::CreateNew(Ref<Action> otherBranch)
{
    return CreateNew({ActionEnd{}, ActionEnd::ToAction(otherBranch)});
}

std::shared_ptr<ActionParallel> ActionParallel::CreateNew(std::vector<ActionEnd> endings)
{
    auto action = std::make_shared<ActionParallel>();
    action->numSockets = static_cast<int>(endings.size());
    action->endings = std::move(endings);
    return action;
}

void ActionParallel::Describe(TypeBuilder<ActionParallel>& type)
{
    type.Base<Action>().Field("endings", &ActionParallel::endings);
}
ENGINE_REGISTER(ActionParallel);

} // namespace Ovix
