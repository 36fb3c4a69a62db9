/*
 * Pauses or resumes either one scene list or the copies of an asset, as listSource decides.
 * AssignValues must run first, because it resolves the target that the other methods use. Run then
 * does the pause or resume once; if a pause is to be waited for, it sets isRunning, and later
 * calls of Run go to WhileWaiting until the manager reports nothing of the target as running. A
 * list or asset is kept from acting on itself by comparing the target with parentList.
 */
#include "framework/actions/flow/ActionPauseActionList.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/RuntimeActionList.h"
#include "framework/core/VaraZirizev.h"

#include <algorithm>

namespace Ovix
{

ActionPauseActionList::ActionPauseActionList()
    : Action(ActionCategory::ActionList, "Pause or resume",
             "Pauses a scene ActionList or the copies of an ActionList asset, or resumes them.")
{}

void ActionPauseActionList::AssignParentList(ActionList* list)
{
    // Kept here so that Pause and Resume can recognise the list this action runs in.
    parentList = Ref<ActionList>(list);
    Action::AssignParentList(list);
}

void ActionPauseActionList::AssignValues(const ParameterList* parameters)
{
    // Resolves just the target that listSource selects; the other runtime reference keeps its old
    // value, so later code must check listSource before using either.
    if (listSource == ActionListSource::InScene)
        _runtimeActionList = AssignFile<ActionList>(parameters, parameterID, constantID, actionList);
    else
        runtimeAsset = AssignObject<ActionListAsset>(parameters, parameterID, actionListAsset);
}

float ActionPauseActionList::Run()
{
    // This test comes before the choice of pause or resume, so a waiting action does not pause its
    // target again on each call.
    if (isRunning)
        return WhileWaiting();
    return pauseResume == PauseResume::Pause ? Pause() : Resume();
}

float ActionPauseActionList::Pause()
{
    if (listSource == ActionListSource::InScene)
    {
        if (!_runtimeActionList)
            return 0;
        // A list that paused itself and then waited for its own end would be waiting on the very
        // action that is running.
        if (_runtimeActionList == parentList)
        {
            LogWarning("An ActionList cannot Pause itself - it must be performed indirectly.");
            return 0;
        }
        _runtimeActionList->Pause();
        if (!willWait)
            return 0;
        // The pause has been asked for, but an action of the list may still be under way; the next
        // call of Run checks this through WhileWaiting.
        isRunning = true;
        return defaultPauseTime;
    }

    if (!runtimeAsset)
        return 0;
    // A copy of a multi-copy asset runs clones, so the asset's own actions alone do not tell.
    if (BelongsTo(runtimeAsset, parentList.Get()))
    {
        LogWarning("An ActionList Asset cannot Pause itself - it must be performed indirectly.");
        return 0;
    }
    // Emptied first so that, without a manager, the copies of an earlier pause are not waited for
    // again.
    runtimeActionLists.clear();
    if (const Ref<ActionListAssetManager> manager = VaraZirizev::GetActionListAssetManager())
        runtimeActionLists = manager->Pause(runtimeAsset);
    // With no copy reached there is nothing to wait for, so the action ends at once even if
    // willWait is set.
    if (!willWait || runtimeActionLists.empty())
        return 0;
    isRunning = true;
    return defaultPauseTime;
}

float ActionPauseActionList::WhileWaiting()
{
    const Ref<ActionListManager> manager = VaraZirizev::GetActionListManager();
    // Stays false when there is no manager, which ends the wait instead of holding the list
    // forever.
    bool running = false;
    if (manager && listSource == ActionListSource::InScene)
        running = _runtimeActionList && manager->IsListRunning(_runtimeActionList);
    else if (manager)
        running = std::any_of(runtimeActionLists.begin(), runtimeActionLists.end(), [&](const auto& copy) {
            return copy && manager->IsListRunning(copy.template As<ActionList>());
        });
    if (running)
        return defaultPauseTime;
    isRunning = false;
    return 0;
}

float ActionPauseActionList::Resume()
{
    if (listSource == ActionListSource::InScene)
    {
        // Resuming its own list is skipped without a warning, unlike pausing it. Resume returns 0
        // on each path, so willWait has no effect on it.
        if (_runtimeActionList && _runtimeActionList != parentList)
            if (const Ref<ActionListManager> manager = VaraZirizev::GetActionListManager())
                manager->Resume(_runtimeActionList, rerunPausedActions);
        return 0;
    }
    if (runtimeAsset && !BelongsTo(runtimeAsset, parentList.Get()))
        if (const Ref<ActionListAssetManager> manager = VaraZirizev::GetActionListAssetManager())
            manager->Resume(runtimeAsset, rerunPausedActions);
    return 0;
}

std::shared_ptr<ActionPauseActionList> ActionPauseActionList::CreateNew_Pause(Ref<ActionList> actionList,
                                                                              bool waitUntilFinish)
{
    auto action = std::make_shared<ActionPauseActionList>();
    action->listSource = ActionListSource::InScene;
    action->actionList = actionList;
    action->willWait = waitUntilFinish;
    return action;
}

std::shared_ptr<ActionPauseActionList> ActionPauseActionList::CreateNew_Pause(Ref<ActionListAsset> actionListAsset,
                                                                              bool waitUntilFinish)
{
    auto action = std::make_shared<ActionPauseActionList>();
    action->listSource = ActionListSource::AssetFile;
    action->actionListAsset = actionListAsset;
    action->willWait = waitUntilFinish;
    return action;
}

std::shared_ptr<ActionPauseActionList> ActionPauseActionList::CreateNew_Resume(Ref<ActionList> actionList,
                                                                               bool rerunLastAction)
{
    // Reuses the pause factory to set the source and target, then switches the mode. Its
    // waitUntilFinish is left at the default false.
    auto action = CreateNew_Pause(actionList);
    action->pauseResume = PauseResume::Resume;
    action->rerunPausedActions = rerunLastAction;
    return action;
}

std::shared_ptr<ActionPauseActionList> ActionPauseActionList::CreateNew_Resume(Ref<ActionListAsset> actionListAsset,
                                                                               bool rerunLastAction)
{
    auto action = CreateNew_Pause(actionListAsset);
    action->pauseResume = PauseResume::Resume;
    action->rerunPausedActions = rerunLastAction;
    return action;
}

void ActionPauseActionList::Describe(TypeBuilder<ActionPauseActionList>& type)
{
    type.Base<Action>()
        .Field("pauseResume", &ActionPauseActionList::pauseResume)
        .Field("listSource", &ActionPauseActionList::listSource)
        .Field("actionListAsset", &ActionPauseActionList::actionListAsset)
        .Field("rerunPausedActions", &ActionPauseActionList::rerunPausedActions)
        .Field("actionList", &ActionPauseActionList::actionList)
        .Field("_runtimeActionList", &ActionPauseActionList::_runtimeActionList)
        .Field("constantID", &ActionPauseActionList::constantID)
        .Field("parameterID", &ActionPauseActionList::parameterID)
        .Field("runtimeActionLists", &ActionPauseActionList::runtimeActionLists);
}
ENGINE_REGISTER(ActionPauseActionList);

} // namespace Ovix
