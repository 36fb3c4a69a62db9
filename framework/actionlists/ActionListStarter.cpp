/*
 * Decides when the chosen list or asset runs and how it is started. A scene start depends on
 * runOnStart, a load on runOnLoad and the load condition, and an added sub-scene takes one of
 * these two paths. All of them, like a direct call of RunActionList, end in RunActionLists, which
 * assigns any parameter values before it starts or skips the list.
 */
#include "framework/actionlists/ActionListStarter.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/AdvGame.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/LoadingGame.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SubScene.h"

namespace Ovix
{

void ActionListStarter::OnEnable()
{
    Listen(EventManager::OnStartScene, &ActionListStarter::OnStartScene);
    Listen(EventManager::OnAfterChangeScene, &ActionListStarter::OnAfterChangeScene);
    Listen(EventManager::OnAddSubScene, &ActionListStarter::OnAddSubScene);
}

void ActionListStarter::OnStartScene()
{
    if (runOnStart)
        RunActionLists();
}

void ActionListStarter::OnAfterChangeScene(LoadingGame loadingGame)
{
    // An ordinary scene change arrives here too, with LoadingGame::No, and is turned away in
    // RunAfterLoad.
    RunAfterLoad(loadingGame);
}

void ActionListStarter::OnAddSubScene(Ref<SubScene> subScene)
{
    // The event can concern any sub-scene; only the one in this object's own scene matters.
    if (!subScene || subScene->GetGameObject()->GetScene() != GetGameObject()->GetScene())
        return;
    // A scene opened by a load runs its on-load lists instead.
    if (const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
        saveSystem && saveSystem->loadingGame() != LoadingGame::No)
    {
        RunAfterLoad(saveSystem->loadingGame());
        return;
    }
    OnStartScene();
}

void ActionListStarter::RunAfterLoad(LoadingGame loadingGame)
{
    if (loadingGame == LoadingGame::No || !runOnLoad)
        return;

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Without player switching the load condition is not consulted, so any load runs the list.
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow)
    {
        RunActionLists();
        return;
    }

    // Every other kind of load that gets this far counts as loading a save.
    const bool switchingPlayer = loadingGame == LoadingGame::JustSwitchingPlayer;
    switch (sceneLoadCondition)
    {
    case SceneLoadCondition::All: RunActionLists(); break;
    case SceneLoadCondition::DueToLoadingSave:
        if (!switchingPlayer)
            RunActionLists();
        break;
    case SceneLoadCondition::DueToSwitchingPlayer:
        if (switchingPlayer)
            RunActionLists();
        break;
    }
}

void ActionListStarter::RunActionList()
{
    RunActionLists();
}

std::vector<Ref<ActionListAsset>> ActionListStarter::GetReferencedActionListAssets() const
{
    // An asset left in the field while the source is InScene is not reported.
    if (actionListSource == ActionListSource::AssetFile && actionListAsset)
        return {actionListAsset};
    return {};
}

void ActionListStarter::RunOrSkip(Ref<ActionListAsset> asset)
{
    // Running instantly needs a skippable asset; any other is run normally. The asset must not be
    // null, which RunActionLists checks beforehand.
    if (runInstantly && asset->IsSkippable())
        AdvGame::SkipActionListAsset(asset);
    else
        asset->Interact();
}

void ActionListStarter::RunActionLists()
{
    if (actionListSource == ActionListSource::InScene)
    {
        if (!actionList)
            return;
        // Assigned before the start, so the first steps already see the values.
        if (setParameters)
            AssignParameterValues(actionList, 0);
        if (actionList->IsSkippable() && runInstantly)
            actionList->Skip();
        else
            actionList->Interact();
        return;
    }

    if (!actionListAsset)
        return;
    if (!setParameters)
    {
        RunOrSkip(actionListAsset);
        return;
    }
    if (!runMultipleTimes)
    {
        AssignParameterValues(actionListAsset, 0);
        RunOrSkip(actionListAsset);
        return;
    }
    // Without several copies, each start would displace the record of the one before, so nothing
    // is run at all, not even the first set.
    if (!actionListAsset->canRunMultipleInstances)
    {
        OvixDebug::LogWarning("Cannot set run multiple parameter configurations because the ActionList asset '" +
                                  actionListAsset->Name() + "' has 'Can run multiple instances?' unchecked.",
                              actionListAsset);
        return;
    }
    // Runs once more than successiveGUIData has entries: two entries give indices 0, 1 and 2, and
    // none gives the single run with index 0.
    for (int runIndex = 0; runIndex <= static_cast<int>(successiveGUIData.size()); ++runIndex)
    {
        // Every turn writes to the same asset, so each set has to be assigned right before its own
        // run.
        AssignParameterValues(actionListAsset, runIndex);
        RunOrSkip(actionListAsset);
    }
}

void ActionListStarter::Describe(TypeBuilder<ActionListStarter>& type)
{
    // Inherited members are left to the base type; only those added here are listed.
    type.Base<SetParametersBase>()
        .Field("actionListSource", &ActionListStarter::actionListSource)
        .Field("actionList", &ActionListStarter::actionList)
        .Field("actionListAsset", &ActionListStarter::actionListAsset)
        .Field("runOnStart", &ActionListStarter::runOnStart)
        .Field("runOnLoad", &ActionListStarter::runOnLoad)
        .Field("sceneLoadCondition", &ActionListStarter::sceneLoadCondition)
        .Field("setParameters", &ActionListStarter::setParameters)
        .Field("runMultipleTimes", &ActionListStarter::runMultipleTimes)
        .Field("runInstantly", &ActionListStarter::runInstantly);
}
ENGINE_REGISTER(ActionListStarter);

} // namespace Ovix
