/*
 * Runs an ActionListAsset through an object of its own. DownloadActions copies the asset's
 * settings and parameters and normally starts the run, BeginActionList enters it in the asset
 * manager before the first action, and Kill removes it and announces the end. FinishPause and
 * AddResumeToManager keep the manager's records right for paused lists. Once Displace has set
 * `displaced`, beginning, killing and pausing do nothing, because another run has taken over.
 */
#include "framework/actionlists/RuntimeActionList.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/LoadingGame.h"

#include "engine/core/Copier.h"

namespace Ovix
{

// Does nothing without an asset. `i` is the action to start or skip from; with dontRun the copy is
// only filled and the caller must start it.
void RuntimeActionList::DownloadActions(Ref<ActionListAsset> actionListAsset, Ref<Conversation> endConversation, int i,
                                        bool doSkip, bool addToSkipQueue, bool dontRun)
{
    if (!actionListAsset)
        return;
    assetSource = actionListAsset;
    useParameters = actionListAsset->useParameters;
    parameters.clear();
    // Parameters are copied, so values set during this run do not write to the asset's parameter
    // objects. Empty entries are dropped.
    if (const std::shared_ptr<ParameterList> runtimeParameters = actionListAsset->GetParameters())
        for (const std::shared_ptr<ActionParameter>& parameter : *runtimeParameters)
            if (parameter)
                parameters.push_back(ActionParameter::CopyOf(*parameter, true));

    unfreezePauseMenus = actionListAsset->unfreezePauseMenus;
    actionListType = actionListAsset->actionListType;
    // Only a list that pauses gameplay can be skippable, whatever the asset's own flag says.
    isSkippable = actionListType == ActionListType::PauseGameplay && actionListAsset->isSkippable;
    conversation = endConversation;

    if (actionListAsset->canRunMultipleInstances)
    {
        // Copies keep their own running state; jumps between the clones point at the clones.
        actions = Engine::Clone(actionListAsset->actions);
        // Fresh clones forget the result of an earlier run, but when skipping they keep the
        // results they were cloned with.
        for (std::size_t n = 0; n < actions.size(); ++n)
            if (actions[n] && !doSkip)
                actions[n]->lastResult = ActionEnd::FromSkipIndex(ActionEnd::noStoredResult);
    }
    else
        actions = actionListAsset->actions;

    actionListAsset->AfterDownloading();

    if (!dontRun)
    {
        if (doSkip)
            Skip(i);
        else
            Interact(i, addToSkipQueue);
    }

    // Tests the asset's flag, not this copy's narrower isSkippable, to agree with
    // OnBeforeChangeScene. The object is checked because the list has already been started above.
    if (actionListAsset->canSurviveSceneChanges && !actionListAsset->isSkippable && GetGameObject())
        Engine::KeepAcrossScenes(GetGameObject());
}

void RuntimeActionList::BeginActionList(int i, bool addToSkipQueue)
{
    if (displaced)
        return;
    pauseWhenActionFinishes = false;

    const Ref<ActionListAssetManager> manager = VaraZirizev::GetActionListAssetManager();
    if (!manager)
    {
        OvixDebug::LogWarning("Cannot run " + GetGameObject()->Name() + " because no ActionListManager was found.",
                              GetGameObject());
        return;
    }

    // The record must exist before listeners are told and before any action runs, since ending and
    // pausing work through the manager.
    manager->AddToList(this, assetSource, addToSkipQueue, i, isSkipping);
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnBeginActionList(this, assetSource, i, isSkipping);

    // A listener may have ended the list during the event; without a record no action may start.
    if (manager->RecordOf(this))
        ProcessAction(i);
}

void RuntimeActionList::Kill()
{
    if (displaced)
        return;
    // Ending the record clears isSkipping, and the event must still say whether the list was skipped.
    const bool wasSkipping = isSkipping;
    // Tasks stop before the record ends, so no action continues for a list that the manager has
    // let go.
    StopTasks();

    if (const Ref<ActionListAssetManager> manager = VaraZirizev::GetActionListAssetManager())
        manager->EndAssetList(this);
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnEndActionList(this, assetSource, wasSkipping);
}

// The resume points are stored under the asset, not this copy, and are handed over before EndCheck
// looks at the run.
void RuntimeActionList::FinishPause()
{
    if (displaced)
        return;
    if (const Ref<ActionListAssetManager> manager = VaraZirizev::GetActionListAssetManager())
        manager->AssignResumeIndices(assetSource, resumeIndices);
    EndCheck();
}

// Adds a record for a list to be resumed, without running anything.
void RuntimeActionList::AddResumeToManager(int startIndex)
{
    const Ref<ActionListAssetManager> manager = VaraZirizev::GetActionListAssetManager();
    if (!manager)
    {
        OvixDebug::LogWarning("Cannot run " + GetGameObject()->Name() + " because no ActionListAssetManager was found.",
                              GetGameObject());
        return;
    }
    const Ref<ActionListAsset> asset = assetSource;
    // A single-instance asset may have one record, so earlier ones give way. An asset that allows
    // several instances keeps them all.
    if (asset && !asset->canRunMultipleInstances)
        std::erase_if(manager->activeLists, [&](const auto& record) { return record->IsFor(asset); });
    const Ref<ActionListManager> listManager = VaraZirizev::GetActionListManager();
    const bool queued = listManager && listManager->CanAddToSkipQueue(this, true);
    manager->activeLists.push_back(std::make_shared<ActiveList>(this, queued, startIndex));
}

void RuntimeActionList::DestroySelf()
{
    if (const Ref<GameObject> object = GetGameObject())
        Engine::Destroy(object);
}

// Ends this copy quietly: the manager's record stays and no end event is sent, unlike Kill.
void RuntimeActionList::Displace()
{
    if (displaced)
        return;
    // Set first, so that a Kill reached while the tasks stop or the object is destroyed returns at
    // once.
    displaced = true;
    // Not ResetList: the actions belong to the run that took this copy's place.
    StopTasks();
    DestroySelf();
}

void RuntimeActionList::OnEnable()
{
    Listen(EventManager::OnBeforeChangeScene, &RuntimeActionList::OnBeforeChangeScene);
    Listen(EventManager::OnAfterChangeScene, &RuntimeActionList::OnAfterChangeScene);
}

// A list survives only if its asset allows it and is not skippable; one without an asset is
// killed. isChangingScene stays set until OnAfterChangeScene clears it.
void RuntimeActionList::OnBeforeChangeScene()
{
    const Ref<ActionListAsset> asset = assetSource;
    if (asset && asset->canSurviveSceneChanges && !asset->isSkippable)
        isChangingScene = true;
    else
        Kill();
}

void RuntimeActionList::OnAfterChangeScene(LoadingGame)
{
    isChangingScene = false;
}

// Starts with the quote that closes the caller's text: an asset named Intro gives "' in ActionList
// asset 'Intro')". Without an asset the base's wording is used.
std::string RuntimeActionList::CommentSuffix() const
{
    if (const Ref<ActionListAsset> asset = assetSource)
        return "' in ActionList asset '" + asset->Name() + "')";
    return ActionList::CommentSuffix();
}

Ref<Object> RuntimeActionList::CommentContext() const
{
    if (const Ref<ActionListAsset> asset = assetSource)
        return asset;
    return ActionList::CommentContext();
}

// Adds only the source asset to the base's fields.
void RuntimeActionList::Describe(TypeBuilder<RuntimeActionList>& type)
{
    type.Base<ActionList>().Field("assetSource", &RuntimeActionList::assetSource);
}
ENGINE_REGISTER(RuntimeActionList);

} // namespace Ovix
