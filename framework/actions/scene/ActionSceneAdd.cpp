/*
 * Opens an extra scene or closes one, then waits over repeated calls of Run until the engine
 * reports the result or the wait runs out. The first call subscribes to the scene events and makes
 * the request, and later calls only count and look at `awaitingCallback`. The event handlers clear
 * that flag, and the load handler may also run the new scene's start cutscene. Finish drops the
 * subscriptions and ends the wait, whereas Skip keeps them so that a late load is still heard.
 */
#include "framework/actions/scene/ActionSceneAdd.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actions/scene/SceneReference.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SceneChanger.h"
#include "framework/save/SubScene.h"

namespace Ovix
{

ActionSceneAdd::ActionSceneAdd()
    : Action(ActionCategory::Scene, "Add or remove", "Opens a scene beside the current one, or closes one.")
{}

void ActionSceneAdd::AssignValues(const ParameterList* parameters)
{
    runtimeSceneNumber = AssignInteger(parameters, sceneNumberParameterID, sceneNumber);
    runtimeSceneName = AssignString(parameters, sceneNameParameterID, sceneName);
}

// The counter and the awaiting flag are left alone here, as the next first call of Run sets both
// anew.
void ActionSceneAdd::Reset(ActionList* actionList)
{
    Action::Reset(actionList);
    sceneHooks.Clear();
}

float ActionSceneAdd::Run()
{
    if (isRunning)
    {
        // The count starts at 0, so with `maxIterations` at 50 the first 49 waiting calls may
        // pause again and the 50th finishes even without a callback. Running out of calls logs
        // nothing.
        ++numIterations;
        if (awaitingCallback && numIterations < maxIterations)
            return defaultPauseTime;
        return Finish();
    }

    numIterations = 0;
    awaitingCallback = false;
    isRunning = true;
    // Skip can leave the handlers of an earlier run subscribed; clearing them first keeps one
    // event from being handled twice.
    sceneHooks.Clear();
    sceneHooks += Engine::Scenes::OnSceneLoaded.Subscribe(
        this, [this](Ref<Engine::Scene> scene, Engine::LoadSceneMode) { OnSceneLoaded(scene); });
    sceneHooks += Engine::Scenes::OnSceneUnloaded.Subscribe(this, &ActionSceneAdd::OnSceneUnloaded);

    // Only reports the clash; the request below is still made.
    if (const Ref<SceneSettings> settings = VaraZirizev::GetSceneSettings();
        settings && settings->OverridesCameraPerspective())
        LogError("The current scene overrides the default camera perspective - this feature should not be used in "
                 "conjunction with multiple-open scenes.");

    const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
    if (!sceneChanger)
    {
        LogWarning("Cannot open or close scenes without a scene changer.");
        return Finish();
    }
    sceneIndex = SceneReference::Index(chooseSceneBy, runtimeSceneNumber, runtimeSceneName);

    if (sceneAddRemove == SceneAddRemove::Add)
    {
        // Awaiting is set first, as the load may report back before the call returns.
        awaitingCallback = true;
        if (sceneChanger->AddSubScene(sceneIndex))
            return defaultPauseTime;
        awaitingCallback = false;
        // A refused request has three outcomes. A scene that is neither open nor current gets the
        // warning, an open sub-scene may have its start cutscene run if both flags are set, and
        // the current main scene ends the action quietly.
        const Ref<SubScene> subScene = sceneChanger->GetSubScene(sceneIndex);
        if (!subScene && sceneIndex != SceneChanger::CurrentSceneIndex())
            LogWarning("Cannot open scene " + std::to_string(sceneIndex) + " - the game has no such scene.");
        else if (subScene && runCutsceneOnStart && runCutsceneIfAlreadyOpen)
            RunStartCutscene(*subScene);
        return Finish();
    }

    awaitingCallback = true;
    // A refused removal still pauses once, unlike a refused opening: with the flag cleared, the
    // next call of Run goes straight to Finish, which drops the handlers.
    if (!sceneChanger->RemoveScene(sceneIndex))
    {
        awaitingCallback = false;
        if (!sceneChanger->GetSubScene(sceneIndex) && sceneIndex != SceneChanger::CurrentSceneIndex())
            LogWarning("Cannot close scene " + std::to_string(sceneIndex) + " - it is not open.");
    }
    return defaultPauseTime;
}

// A request already under way is not made again. `isRunning` is cleared without calling Finish, so
// the handlers and `awaitingCallback` survive and a load that completes later can still start its
// cutscene.
void ActionSceneAdd::Skip()
{
    if (!isRunning)
        Run();
    isRunning = false;
}

float ActionSceneAdd::Finish()
{
    sceneHooks.Clear();
    awaitingCallback = false;
    isRunning = false;
    return 0;
}

void ActionSceneAdd::OnSceneLoaded(Ref<Engine::Scene> scene)
{
    if (sceneAddRemove != SceneAddRemove::Add || !awaitingCallback || !scene)
        return;
    // Cleared before anything else, so the wait ends even if no sub-scene is found, and a further
    // load event is ignored by the test above.
    awaitingCallback = false;
    const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
    const Ref<SubScene> subScene = sceneChanger ? sceneChanger->GetSubScene(scene->BuildIndex()) : Ref<SubScene>{};
    if (!subScene)
    {
        LogWarning("Could not find a sub-scene for scene " + std::to_string(scene->BuildIndex()) +
                   " - is it added to the build, and does a scene without the framework carry a SubScene set to "
                   "initialise itself?");
        return;
    }
    if (runCutsceneOnStart)
        RunStartCutscene(*subScene);
}

// Only ends the wait; the handlers are dropped when Run is next called and finishes.
void ActionSceneAdd::OnSceneUnloaded(int)
{
    if (sceneAddRemove == SceneAddRemove::Remove)
        awaitingCallback = false;
}

// The settings come from the sub-scene and not from the main scene. The source decides alone, with
// no fallback: under AssetFile with no asset set, nothing runs even if `cutsceneOnStart` is
// filled.
void ActionSceneAdd::RunStartCutscene(const SubScene& subScene)
{
    const Ref<SceneSettings> settings = subScene.GetSceneSettings();
    if (!settings)
        return;
    if (settings->actionListSource == ActionListSource::AssetFile)
    {
        if (settings->actionListAssetOnStart)
            settings->actionListAssetOnStart->Interact();
    }
    else if (settings->cutsceneOnStart)
        settings->cutsceneOnStart->Interact();
}

std::shared_ptr<ActionSceneAdd> ActionSceneAdd::CreateNew_Add(int newSceneIndex, bool runCutsceneOnStart)
{
    auto action = std::make_shared<ActionSceneAdd>();
    action->sceneAddRemove = SceneAddRemove::Add;
    action->sceneNumber = newSceneIndex;
    action->runCutsceneOnStart = runCutsceneOnStart;
    return action;
}

// The 0 is a filler, as the action is switched to choosing by name.
std::shared_ptr<ActionSceneAdd> ActionSceneAdd::CreateNew_Add(const std::string& newSceneName, bool runCutsceneOnStart)
{
    auto action = CreateNew_Add(0, runCutsceneOnStart);
    action->chooseSceneBy = ChooseSceneBy::Name;
    action->sceneName = newSceneName;
    return action;
}

std::shared_ptr<ActionSceneAdd> ActionSceneAdd::CreateNew_Remove(int removeSceneIndex)
{
    auto action = std::make_shared<ActionSceneAdd>();
    action->sceneAddRemove = SceneAddRemove::Remove;
    action->sceneNumber = removeSceneIndex;
    return action;
}

std::shared_ptr<ActionSceneAdd> ActionSceneAdd::CreateNew_Remove(const std::string& removeSceneName)
{
    auto action = CreateNew_Remove(0);
    action->chooseSceneBy = ChooseSceneBy::Name;
    action->sceneName = removeSceneName;
    return action;
}

// The waiting flag and the count are described, but `sceneIndex` and the subscriptions are not;
// Run sets both up on its first call.
void ActionSceneAdd::Describe(TypeBuilder<ActionSceneAdd>& type)
{
    type.Base<Action>()
        .Field("sceneAddRemove", &ActionSceneAdd::sceneAddRemove)
        .Field("runCutsceneOnStart", &ActionSceneAdd::runCutsceneOnStart)
        .Field("runCutsceneIfAlreadyOpen", &ActionSceneAdd::runCutsceneIfAlreadyOpen)
        .Field("chooseSceneBy", &ActionSceneAdd::chooseSceneBy)
        .Field("sceneNumber", &ActionSceneAdd::sceneNumber)
        .Field("sceneNumberParameterID", &ActionSceneAdd::sceneNumberParameterID)
        .Field("sceneName", &ActionSceneAdd::sceneName)
        .Field("sceneNameParameterID", &ActionSceneAdd::sceneNameParameterID)
        .Field("awaitingCallback", &ActionSceneAdd::awaitingCallback)
        .Field("numIterations", &ActionSceneAdd::numIterations);
}
ENGINE_REGISTER(ActionSceneAdd);

} // namespace Ovix
