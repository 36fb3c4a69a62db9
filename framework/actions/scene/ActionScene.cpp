/*
 * Sends the game to another scene, or only asks for that scene to be preloaded, and settles
 * whether the running list may go on afterwards. AssignParentList works out ahead of time whether
 * the list outlives the change, and End acts on that answer. AssignValues must come before Run,
 * which reads the resolved number, name and marker. Run returns 0 on every path, so the action
 * itself does not wait for a scene to load.
 */
#include "framework/actions/scene/ActionScene.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/RuntimeActionList.h"
#include "framework/actions/scene/SceneReference.h"
#include "framework/characters/Marker.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SceneChanger.h"

namespace Ovix
{

ActionScene::ActionScene()
    : Action(ActionCategory::Scene, "Switch", "Moves the player to a new scene, by its number or name, or preloads it.")
{}

// A list that is not a RuntimeActionList, or one without an asset source, gives false. The asset
// must both be set to survive scene changes and not be skippable: one that may survive but is
// skippable still counts as ending with the scene.
void ActionScene::AssignParentList(ActionList* actionList)
{
    const auto* copy = dynamic_cast<RuntimeActionList*>(actionList);
    const Ref<ActionListAsset> asset = copy ? copy->assetSource : Ref<ActionListAsset>{};
    listSurvivesSceneChange = asset && asset->canSurviveSceneChanges && !asset->isSkippable;
}

void ActionScene::AssignValues(const ParameterList* parameters)
{
    runtimeSceneNumber = AssignInteger(parameters, sceneNumberParameterID, sceneNumber);
    runtimeSceneName = AssignString(parameters, sceneNameParameterID, sceneName);
    runtimeRelativeMarker =
        AssignCarried<Marker>(parameters, relativeMarkerParameterID, relativeMarkerID, relativeMarker);
}

int ActionScene::SceneIndex() const
{
    return SceneReference::Index(chooseSceneBy, runtimeSceneNumber, runtimeSceneName);
}

float ActionScene::Run()
{
    const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
    if (!sceneChanger)
    {
        LogWarning("Cannot change scene without a scene changer.");
        return 0;
    }
    const int sceneIndex = SceneIndex();

    if (onlyPreload)
    {
        // Preloading is refused only when a settings manager exists and uses a loading screen;
        // without a settings manager it goes ahead.
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        if (settings && settings->useLoadingScreen)
            LogWarning("Scenes cannot be preloaded when loading scenes are used in the Settings Manager.");
        else
            sceneChanger->PreloadScene(sceneIndex);
        // Returns before the marker and the scene change, so `relativePosition`, `forceReload` and
        // `assignScreenOverlay` have no effect on a preload.
        return 0;
    }

    // The marker is handed over before the change is requested, since it is the next scene's start
    // that uses the offset. If `relativePosition` is set but no marker was resolved, the scene
    // still changes, without an offset and without a message.
    if (relativePosition && runtimeRelativeMarker)
        sceneChanger->SetRelativePosition(runtimeRelativeMarker);
    sceneChanger->ChangeScene(sceneIndex, true, forceReload, assignScreenOverlay);
    return 0;
}

ActionEnd ActionScene::End(const ActionSteps& actions)
{
    // A scene's own list ends with its scene; a list asset goes on in the next only when its copy is kept across the
    // change, as any other copy is killed with the old scene.
    if (onlyPreload || listSurvivesSceneChange)
        return Action::End(actions);
    return GenerateStopActionEnd();
}

std::shared_ptr<ActionScene> ActionScene::CreateNew_PreloadOnly(int preloadSceneIndex)
{
    auto action = std::make_shared<ActionScene>();
    action->onlyPreload = true;
    action->sceneNumber = preloadSceneIndex;
    return action;
}

// Sets `chooseSceneBy` as well as the name, because a new action chooses by number and would
// otherwise go by `sceneNumber`, which is 0.
std::shared_ptr<ActionScene> ActionScene::CreateNew_PreloadOnly(const std::string& preloadSceneName)
{
    auto action = std::make_shared<ActionScene>();
    action->onlyPreload = true;
    action->chooseSceneBy = ChooseSceneBy::Name;
    action->sceneName = preloadSceneName;
    return action;
}

std::shared_ptr<ActionScene> ActionScene::CreateNew_Switch(int newSceneIndex, bool forceReload,
                                                           bool overlayCurrentScreen)
{
    auto action = std::make_shared<ActionScene>();
    action->sceneNumber = newSceneIndex;
    action->forceReload = forceReload;
    action->assignScreenOverlay = overlayCurrentScreen;
    return action;
}

std::shared_ptr<ActionScene> ActionScene::CreateNew_Switch(const std::string& newSceneName, bool forceReload,
                                                           bool overlayCurrentScreen)
{
    // The 0 only fills the number; the next two lines make the action choose by name.
    auto action = CreateNew_Switch(0, forceReload, overlayCurrentScreen);
    action->chooseSceneBy = ChooseSceneBy::Name;
    action->sceneName = newSceneName;
    return action;
}

// The resolved marker is described, while the resolved number and name and
// `listSurvivesSceneChange` are not; AssignValues and AssignParentList set those.
void ActionScene::Describe(TypeBuilder<ActionScene>& type)
{
    type.Base<Action>()
        .Field("chooseSceneBy", &ActionScene::chooseSceneBy)
        .Field("sceneNumber", &ActionScene::sceneNumber)
        .Field("sceneNumberParameterID", &ActionScene::sceneNumberParameterID)
        .Field("sceneName", &ActionScene::sceneName)
        .Field("sceneNameParameterID", &ActionScene::sceneNameParameterID)
        .Field("assignScreenOverlay", &ActionScene::assignScreenOverlay)
        .Field("onlyPreload", &ActionScene::onlyPreload)
        .Field("relativePosition", &ActionScene::relativePosition)
        .Field("relativeMarker", &ActionScene::relativeMarker)
        .Field("runtimeRelativeMarker", &ActionScene::runtimeRelativeMarker)
        .Field("relativeMarkerID", &ActionScene::relativeMarkerID)
        .Field("relativeMarkerParameterID", &ActionScene::relativeMarkerParameterID)
        .Field("forceReload", &ActionScene::forceReload);
}
ENGINE_REGISTER(ActionScene);

} // namespace Ovix
