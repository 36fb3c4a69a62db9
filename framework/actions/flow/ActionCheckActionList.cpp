/*
 * Branches on whether another action list is running, or on whether the list holding this action
 * is being skipped. AssignValues resolves the target in the scene or among the assets. Run and
 * Skip do no more than record in isSkipping how the action was reached, so one of them must come
 * before CheckCondition, which reads it. SetLastResult then decides whether the outcome may be
 * kept for a later skip.
 */
#include "framework/actions/flow/ActionCheckActionList.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

ActionCheckActionList::ActionCheckActionList()
    : ActionCheck(ActionCategory::ActionList, "Check running",
                  "Checks whether a scene ActionList or an ActionList asset is running, or whether this one is being "
                  "skipped.")
{}

void ActionCheckActionList::AssignValues(const ParameterList* parameters)
{
    // Only the chosen source is resolved; CheckCondition and TargetIsSkippable branch on the same
    // listSource, so they read the reference set here.
    if (listSource == ActionListSource::InScene)
        runtimeActionList = AssignFile<ActionList>(parameters, parameterID, constantID, actionList);
    else
        runtimeActionListAsset = AssignObject<ActionListAsset>(parameters, parameterID, actionListAsset);
}

float ActionCheckActionList::Run()
{
    // Clears what an earlier skip left behind, as the same action may be run again.
    isSkipping = false;
    return 0;
}

void ActionCheckActionList::Skip()
{
    isSkipping = true;
}

bool ActionCheckActionList::TargetIsSkippable() const
{
    if (listSource == ActionListSource::InScene)
        return runtimeActionList && runtimeActionList->IsSkippable();
    return runtimeActionListAsset && runtimeActionListAsset->IsSkippable();
}

bool ActionCheckActionList::CheckCondition()
{
    // Comes first because this check needs no target and no manager.
    if (checkSelfSkipping)
        return isSkipping;
    // A skippable target skipped along with this list has already reached its end.
    if (isSkipping && TargetIsSkippable())
        return false;
    // A missing target or manager counts as not running. A target that is not skippable is looked
    // up here even during a skip, since it may still be going.
    if (listSource == ActionListSource::InScene)
    {
        const Ref<ActionListManager> manager = VaraZirizev::GetActionListManager();
        return runtimeActionList && manager && manager->IsListRunning(runtimeActionList);
    }
    const Ref<ActionListAssetManager> manager = VaraZirizev::GetActionListAssetManager();
    return runtimeActionListAsset && manager && manager->IsListRunning(runtimeActionListAsset);
}

// Takes the place of plainly storing the result. For a target that cannot be skipped, actionEnd is
// kept; for a skippable one, or a check of this list itself, noStoredResult is kept in its place.
void ActionCheckActionList::SetLastResult(const ActionEnd& actionEnd)
{
    // A stored result would be followed again in a skip; these must look again.
    if (checkSelfSkipping || TargetIsSkippable())
        lastResult = ActionEnd::FromSkipIndex(ActionEnd::noStoredResult);
    else
        lastResult = actionEnd;
}

std::shared_ptr<ActionCheckActionList> ActionCheckActionList::CreateNew_CheckSelfIsSkipping()
{
    auto action = std::make_shared<ActionCheckActionList>();
    action->checkSelfSkipping = true;
    return action;
}

// Sets the unresolved reference, so AssignValues must still run before the check; until then there
// is no target and the answer is false.
std::shared_ptr<ActionCheckActionList> ActionCheckActionList::CreateNew_CheckOther(Ref<ActionList> actionList)
{
    auto action = std::make_shared<ActionCheckActionList>();
    action->listSource = ActionListSource::InScene;
    action->actionList = actionList;
    return action;
}

// listSource has to change along with the reference, or the scene list would be looked at and the
// asset ignored.
std::shared_ptr<ActionCheckActionList> ActionCheckActionList::CreateNew_CheckOther(Ref<ActionListAsset> actionListAsset)
{
    auto action = std::make_shared<ActionCheckActionList>();
    action->listSource = ActionListSource::AssetFile;
    action->actionListAsset = actionListAsset;
    return action;
}

void ActionCheckActionList::Describe(TypeBuilder<ActionCheckActionList>& type)
{
    type.Base<ActionCheck>()
        .Field("listSource", &ActionCheckActionList::listSource)
        .Field("checkSelfSkipping", &ActionCheckActionList::checkSelfSkipping)
        .Field("actionList", &ActionCheckActionList::actionList)
        .Field("runtimeActionList", &ActionCheckActionList::runtimeActionList)
        .Field("actionListAsset", &ActionCheckActionList::actionListAsset)
        .Field("constantID", &ActionCheckActionList::constantID)
        .Field("parameterID", &ActionCheckActionList::parameterID)
        .Field("runtimeActionListAsset", &ActionCheckActionList::runtimeActionListAsset)
        .Field("isSkipping", &ActionCheckActionList::isSkipping);
}
ENGINE_REGISTER(ActionCheckActionList);

} // namespace Ovix
