/*
 * Starts a scene list or an asset, can fill in its parameters first, and can wait for it to end.
 * AssignValues resolves the target and copies the incoming values into localParameters; Run and
 * Skip then check the target, send those parameters through SendParametersToTarget and start or
 * skip it from StartIndex. The Refuses methods must come before the sending, which uses the target
 * without testing it. While waiting, isRunning makes each further call of Run just ask
 * TargetIsRunning.
 */
#include "framework/actions/flow/ActionRunActionList.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/actionlists/RuntimeActionList.h"
#include "framework/actionlists/SetParametersBase.h"
#include "framework/core/AdvGame.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

ActionRunActionList::ActionRunActionList()
    : Action(ActionCategory::ActionList, "Run",
             "Runs a scene ActionList or an ActionList asset, optionally setting its parameters first.")
{}

void ActionRunActionList::Upgrade()
{
    // Turns settings with runInParallel off into a single output that ends in Stop. Both
    // conversions undo their own condition, so calling this before every run changes nothing the
    // second time.
    if (!runInParallel)
    {
        numSockets = 1;
        runInParallel = true;
        endAction = ResultAction::Stop;
    }
    if (setParameters)
    {
        runMode = RunMode::SetParametersAndRun;
        setParameters = false;
    }
    hasUpgradedAgain = true;
}

bool ActionRunActionList::IsAsset() const
{
    return listSource == ActionListSource::AssetFile;
}

void ActionRunActionList::AssignParentList(ActionList* list)
{
    parentList = Ref<ActionList>(list);
    Action::AssignParentList(list);
}

void ActionRunActionList::AssignValues(const ParameterList* parameters)
{
    // Must precede Run, which reads runInParallel and runMode in their converted form.
    Upgrade();
    runtimeAsset = AssignObject<ActionListAsset>(parameters, assetParameterID, invActionList);
    runtimeList = AssignFile<ActionList>(parameters, parameterID, constantID, actionList);
    jumpToAction = AssignInteger(parameters, jumpToActionParameterID, jumpToAction);

    // The two vectors pair up by index: parameterIDs[k] names the parameter of the running list
    // whose value fills localParameters[k]. A negative ID keeps the value entered here, and the
    // shorter vector sets the limit.
    for (std::size_t k = 0; k < localParameters.size() && k < parameterIDs.size(); ++k)
        if (parameterIDs[k] >= 0 && localParameters[k])
            if (const std::shared_ptr<ActionParameter> own = GetParameterWithID(parameters, parameterIDs[k]))
                localParameters[k]->CopyValues(*own);
}

bool ActionRunActionList::RefusesAsset() const
{
    // Also refuses the asset that the current list belongs to, so an asset cannot restart itself
    // from within.
    return !runtimeAsset || BelongsTo(runtimeAsset, parentList.Get());
}

bool ActionRunActionList::RefusesList() const
{
    // The last test catches a different list that holds this very action among its steps, which
    // comparing the lists alone would miss.
    return !runtimeList || runtimeList == parentList || IndexOf(runtimeList->GetActions(), this) >= 0;
}

int ActionRunActionList::StartIndex(const ActionSteps& targetActions) const
{
    if (runFromStart)
        return 0;
    // A direct reference to the action wins over the number, because it still finds the step after
    // the steps have been reordered. If the target does not contain it, the number is used.
    if (jumpToActionActual)
    {
        const int index = IndexOf(targetActions, jumpToActionActual.Get());
        if (index >= 0)
            return index;
    }
    return jumpToAction;
}

void ActionRunActionList::SendParameters(const ParameterList& targets, bool sendingToAsset)
{
    if (runMode == RunMode::RunOnly)
        return;
    // Matching is done once per action object. Parameters added to the target after that are not
    // picked up, though the values are still sent each time.
    if (!parametersMatched)
    {
        parametersMatched = true;
        if (localParameters.size() != targets.size())
        {
            LogWarning("Parameter mismatch detected - please check the 'ActionList: Run' Action for its parameter "
                       "values.");
            // Pairs by position before syncing, so that entered values are matched to the target's
            // IDs. With local IDs 5, 6, 7 and target IDs 0, 1, the first two become 0 and 1 and
            // the third stays 7.
            for (std::size_t k = 0; k < localParameters.size() && k < targets.size(); ++k)
                if (localParameters[k] && targets[k])
                    localParameters[k]->ID = targets[k]->ID;
        }
        // SyncLists works on this copy, so both vectors have to be taken back afterwards to stay
        // paired.
        GUIData data{localParameters, parameterIDs};
        SetParametersBase::SyncLists(targets, data);
        localParameters = std::move(data.fromParameters);
        parameterIDs = std::move(data.parameterIDs);
    }
    SetParametersBase::BulkAssignParameterValues(targets, localParameters, sendingToAsset, isAssetFile);
}

bool ActionRunActionList::SendParametersToTarget()
{
    if (IsAsset())
    {
        if (runtimeAsset->useParameters)
            if (const std::shared_ptr<ParameterList> targets = runtimeAsset->GetParameters())
                SendParameters(*targets, true);
    }
    else if (runtimeList->source == ActionListSource::AssetFile && runtimeList->assetFile &&
             runtimeList->assetFile->useParameters)
    {
        const std::shared_ptr<ParameterList> assetParameters = runtimeList->assetFile->GetParameters();
        // A scene list that takes its steps from an asset has two possible sets of parameters: the
        // asset's when values are synced, otherwise the list's own.
        if (runtimeList->syncParamValues && assetParameters)
            SendParameters(*assetParameters, true);
        else
            SendParameters(runtimeList->parameters, false);
    }
    else if (runtimeList->source == ActionListSource::InScene && runtimeList->useParameters &&
             !runtimeList->parameters.empty())
        SendParameters(runtimeList->parameters, false);
    // True tells the caller to stop here without starting the target. It depends on the mode
    // alone, even if there were no parameters to send.
    return runMode == RunMode::SetParametersOnly;
}

float ActionRunActionList::StartAsset()
{
    if (RefusesAsset())
    {
        LogWarning("Could not find ActionList asset to run");
        return 0;
    }
    if (SendParametersToTarget())
        return 0;
    // An asset limited to one instance has its current run ended before the new one starts; with
    // multiple instances the earlier copies go on.
    if (!runtimeAsset->canRunMultipleInstances)
        if (const Ref<ActionListAssetManager> manager = VaraZirizev::GetActionListAssetManager())
            manager->EndAssetList(runtimeAsset, nullptr, false);
    runtimeActionList = AdvGame::RunActionListAsset(runtimeAsset, StartIndex(runtimeAsset->actions), !isSkippable);
    // The caller only tests for non-zero, so -1 means started and is not a time.
    return -1;
}

float ActionRunActionList::StartList()
{
    if (RefusesList())
    {
        LogWarning("Could not find ActionList to run.");
        return 0;
    }
    // Ends a run still in progress before the parameters change. This happens even when only
    // parameters are to be set.
    if (const Ref<ActionListManager> manager = VaraZirizev::GetActionListManager())
        manager->EndList(runtimeList);
    if (SendParametersToTarget())
        return 0;
    runtimeList->Interact(StartIndex(runtimeList->GetActions()), !isSkippable);
    return -1;
}

float ActionRunActionList::Run()
{
    if (!isRunning)
    {
        isRunning = true;
        // Cleared so that a wait cannot look at the copy started by an earlier run.
        runtimeActionList = {};
        const bool started = (IsAsset() ? StartAsset() : StartList()) != 0;
        // Nothing to wait for if the start was refused, if only parameters were set, or if the
        // list goes on alongside its target.
        if (!started || (runInParallel && !willWait))
        {
            isRunning = false;
            return 0;
        }
        return defaultPauseTime;
    }
    if (TargetIsRunning())
        return defaultPauseTime;
    isRunning = false;
    return 0;
}

bool ActionRunActionList::TargetIsRunning() const
{
    if (IsAsset())
    {
        if (!runtimeAsset)
            return false;
        // With multiple instances the asset may be running elsewhere too, so only the copy started
        // here counts. Otherwise asking about the asset is enough.
        if (runtimeAsset->canRunMultipleInstances)
        {
            const Ref<ActionListManager> manager = VaraZirizev::GetActionListManager();
            return runtimeActionList && manager && manager->IsListRunning(runtimeActionList.As<ActionList>());
        }
        const Ref<ActionListAssetManager> manager = VaraZirizev::GetActionListAssetManager();
        return manager && manager->IsListRunning(runtimeAsset);
    }
    const Ref<ActionListManager> manager = VaraZirizev::GetActionListManager();
    return runtimeList && manager && manager->IsListRunning(runtimeList);
}

void ActionRunActionList::Skip()
{
    if (IsAsset())
    {
        if (RefusesAsset())
        {
            LogWarning("Could not find ActionList asset to run");
            return;
        }
        if (SendParametersToTarget())
            return;
        // A copy that this action already started and that is not skippable is ended first, so it
        // does not go on beside the skipped run below.
        if (runtimeActionList && !runtimeAsset->isSkippable && runtimeAsset->canRunMultipleInstances)
            if (const Ref<ActionListAssetManager> manager = VaraZirizev::GetActionListAssetManager())
                manager->EndAssetList(runtimeActionList);
        AdvGame::SkipActionListAsset(runtimeAsset, StartIndex(runtimeAsset->actions));
        return;
    }
    if (RefusesList())
    {
        LogWarning("Could not find ActionList to run.");
        return;
    }
    if (SendParametersToTarget())
        return;
    runtimeList->Skip(StartIndex(runtimeList->GetActions()));
}

std::shared_ptr<ActionRunActionList> ActionRunActionList::CreateNew(Ref<ActionList> actionList, int startingActionIndex,
                                                                    bool waitUntilFinish)
{
    auto action = std::make_shared<ActionRunActionList>();
    action->listSource = ActionListSource::InScene;
    action->actionList = actionList;
    // An index of 0 or less starts at the beginning; 3 clears runFromStart, so StartIndex returns
    // 3.
    action->runFromStart = startingActionIndex <= 0;
    action->jumpToAction = startingActionIndex;
    action->willWait = waitUntilFinish;
    action->runInParallel = true;
    action->hasUpgradedAgain = true;
    return action;
}

std::shared_ptr<ActionRunActionList> ActionRunActionList::CreateNew(Ref<ActionListAsset> actionListAsset,
                                                                    int startingActionIndex, bool waitUntilFinish)
{
    // The typed empty reference selects the scene list overload; this one then replaces the source
    // and the target.
    auto action = CreateNew(Ref<ActionList>{}, startingActionIndex, waitUntilFinish);
    action->listSource = ActionListSource::AssetFile;
    action->invActionList = actionListAsset;
    return action;
}

void ActionRunActionList::Describe(TypeBuilder<ActionRunActionList>& type)
{
    type.Base<Action>()
        .Field("listSource", &ActionRunActionList::listSource)
        .Field("actionList", &ActionRunActionList::actionList)
        .Field("constantID", &ActionRunActionList::constantID)
        .Field("parameterID", &ActionRunActionList::parameterID)
        .Field("invActionList", &ActionRunActionList::invActionList)
        .Field("assetParameterID", &ActionRunActionList::assetParameterID)
        .Field("runFromStart", &ActionRunActionList::runFromStart)
        .Field("jumpToAction", &ActionRunActionList::jumpToAction)
        .Field("jumpToActionParameterID", &ActionRunActionList::jumpToActionParameterID)
        .Field("jumpToActionActual", &ActionRunActionList::jumpToActionActual)
        .Field("runInParallel", &ActionRunActionList::runInParallel)
        .Field("isSkippable", &ActionRunActionList::isSkippable)
        .Field("localParameters", &ActionRunActionList::localParameters)
        .Field("parameterIDs", &ActionRunActionList::parameterIDs)
        .Field("setParameters", &ActionRunActionList::setParameters)
        .Field("runtimeActionList", &ActionRunActionList::runtimeActionList)
        .Field("runMode", &ActionRunActionList::runMode)
        .Field("hasUpgradedAgain", &ActionRunActionList::hasUpgradedAgain);
}
ENGINE_REGISTER(ActionRunActionList);

} // namespace Ovix
