/*
 * Joins branches by counting arrivals. Reset works out how many other actions can lead here, Run
 * takes one off for each arrival, and End stops the branch while some are still awaited. With a
 * parallel action at 0 leading to 1 and 2, action 1 continuing and this one at 2, the count starts
 * at 2: the first arrival makes it 1 and stops, the second makes it 0 and goes on.
 */
#include "framework/actions/flow/ActionWaitMultiple.h"

#include "framework/actionlists/ActionCheck.h"
#include "framework/actionlists/ActionCheckMultiple.h"
#include "framework/actionlists/ActionList.h"
#include "framework/actions/flow/ActionParallel.h"

namespace Ovix
{

namespace
{

/// Whether an ending reached from the action at `from` arrives at the action at `target`.
bool LeadsTo(ResultAction result, int skipAction, const Ref<Action>& skipActionActual, int from, int target,
             const ActionSteps& actions)
{
    // Continue reaches only the next position, so an action at 3 leads to 4 and nowhere else.
    if (result == ResultAction::Continue)
        return from + 1 == target;
    // Any other result than Continue or Skip doesn't arrive at an action of this list.
    if (result != ResultAction::Skip)
        return false;
    // A referenced action takes precedence over the stored number, and its position is looked up
    // in the list as it is now.
    const int index = skipActionActual ? Action::IndexOf(actions, skipActionActual.Get()) : skipAction;
    return index == target;
}

bool LeadsTo(const ActionEnd& ending, int from, int target, const ActionSteps& actions)
{
    return LeadsTo(ending.resultAction, ending.skipAction, ending.skipActionActual, from, target, actions);
}

bool AnyLeadsTo(const std::vector<ActionEnd>& endings, int from, int target, const ActionSteps& actions)
{
    return std::any_of(endings.begin(), endings.end(),
                       [&](const ActionEnd& ending) { return LeadsTo(ending, from, target, actions); });
}

// Checks and parallel actions keep their endings in fields of their own, so those are read instead
// of the base ones. A new action type with several endings needs a case here, or only its base
// ending is counted.
bool ActionLeadsTo(const Action& action, int from, int target, const ActionSteps& actions)
{
    if (const auto* check = dynamic_cast<const ActionCheck*>(&action))
        return LeadsTo(check->resultActionTrue, check->skipActionTrue, check->skipActionTrueActual, from, target,
                       actions) ||
               LeadsTo(check->resultActionFail, check->skipActionFail, check->skipActionFailActual, from, target,
                       actions);
    if (const auto* multiple = dynamic_cast<const ActionCheckMultiple*>(&action))
        return AnyLeadsTo(multiple->endings, from, target, actions);
    if (const auto* parallel = dynamic_cast<const ActionParallel*>(&action))
        return AnyLeadsTo(parallel->endings, from, target, actions);
    return LeadsTo(action.endAction, action.skipAction, action.skipActionActual, from, target, actions);
}

} // namespace

ActionWaitMultiple::ActionWaitMultiple()
    : Action(ActionCategory::ActionList, "Wait for preceding",
             "Waits until every Action that leads to it has run before the list goes on.")
{}

void ActionWaitMultiple::Reset(ActionList* actionList)
{
    // Cleared first, so that without a list the count is 0 and the next arrival goes straight on.
    triggersToWait = 0;
    if (!actionList)
        return;
    const ActionSteps& actions = actionList->GetActions();
    const int self = IndexOf(actions, this);
    if (self == 0)
    {
        LogWarning("The Action '" + TypeLabel() +
                   "' should not be first in an ActionList, as it will prevent others from running!");
        return;
    }
    // An action counts once, however many of its endings lead here. Empty slots and this action
    // itself are left out.
    for (int i = 0; i < static_cast<int>(actions.size()); ++i)
        if (i != self && actions[static_cast<std::size_t>(i)] &&
            ActionLeadsTo(*actions[static_cast<std::size_t>(i)], i, self, actions))
            ++triggersToWait;
}

// Only counts; End judges the result, so it has to follow Run for the same arrival.
float ActionWaitMultiple::Run()
{
    --triggersToWait;
    return 0;
}

ActionEnd ActionWaitMultiple::End(const ActionSteps& actions)
{
    if (triggersToWait > 0)
        return GenerateStopActionEnd();
    // The next arrival brings 100 down to 99, which is still above 0, so it stops. This holds for
    // 99 late arrivals, unless Reset counts afresh before then.
    triggersToWait = afterJoining;
    return Action::End(actions);
}

std::shared_ptr<ActionWaitMultiple> ActionWaitMultiple::CreateNew()
{
    return std::make_shared<ActionWaitMultiple>();
}

void ActionWaitMultiple::Describe(TypeBuilder<ActionWaitMultiple>& type)
{
    type.Base<Action>().Field("triggersToWait", &ActionWaitMultiple::triggersToWait);
}
ENGINE_REGISTER(ActionWaitMultiple);

} // namespace Ovix
