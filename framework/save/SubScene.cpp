/*
 * Switches off the framework of a scene opened beside the main one and can later make that
 * framework the running one. Initialise collects the scene's references, deactivates its objects
 * and registers the marker with the scene changer; MakeMain uses the kept references to activate
 * camera and engine again, then unregisters and destroys the marker. A marker placed in a scene
 * registers through Awake instead. OnDestroy unregisters it however it ends.
 */
#include "framework/save/SubScene.h"

#include "engine/scene/Scene.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Player.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/MultiSceneChecker.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SceneChanger.h"

#include <fmt/format.h>

namespace Ovix
{

void SubScene::Initialise(Ref<MultiSceneChecker> checker)
{
    if (!checker)
        return;
    const Ref<GameObject> engineObject = checker->GetGameObject();
    const Ref<Engine::Scene> scene = engineObject->GetScene();
    // Without a scene there is nothing to stand for, so the marker stays unnamed and unregistered.
    if (!scene)
        return;
    varaZirizev = checker->GetComponent<VaraZirizev>();
    sceneIndex = scene->BuildIndex();
    GetGameObject()->SetName(fmt::format("SubScene {}", sceneIndex));
    localVariables = engineObject->GetComponent<Ovix::LocalVariables>();
    sceneSettings = engineObject->GetComponent<Ovix::SceneSettings>();
    // The marker moves into the scene it stands for, whichever scene it was created in.
    scene->Adopt(GetGameObject());

    // Only the main scene's framework runs.
    engineObject->SetActive(false);
    if (const std::vector<Ref<MainCamera>> cameras = scene->GetComponents<MainCamera>(); !cameras.empty())
    {
        mainCamera = cameras.front();
        mainCamera->GetGameObject()->SetActive(false);
    }
    for (const Ref<Player>& player : scene->GetComponents<Player>())
        player->GetGameObject()->SetActive(false);

    // This is only reported; the scene is still registered below.
    if (sceneSettings && sceneSettings->OverridesCameraPerspective())
        OvixDebug::LogError(fmt::format("The added scene ({}, {}) overrides the default camera perspective - this "
                                        "feature should not be used in conjunction with multiple-open scenes.",
                                        scene->Name(), sceneIndex),
                            GetGameObject());

    // Registration comes last, so that whoever finds the marker through the scene changer sees its
    // index and references already filled in.
    if (const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger())
        sceneChanger->RegisterSubScene(this);
}

void SubScene::MakeMain()
{
    if (mainCamera)
    {
        mainCamera->GetGameObject()->SetActive(true);
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        // The overlay is held for four frames, and only when the settings ask for a blackout while
        // initialising.
        if (settings && settings->blackOutWhenInitialising)
            mainCamera->ForceOverlayForFrames(4);
    }
    // A scene without this component leaves the current game engine in place, and its camera,
    // though active again, is then not set as the main one.
    if (varaZirizev)
    {
        varaZirizev->GetGameObject()->SetActive(true);
        VaraZirizev::SetGameEngine(varaZirizev->GetGameObject());
        if (mainCamera)
            VaraZirizev::SetMainCamera(mainCamera);
    }
    // Taken off the list here, so that this does not depend on when the destruction below calls
    // OnDestroy, which unregisters once more.
    if (const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger())
        sceneChanger->UnregisterSubScene(this);
    Engine::Destroy(GetGameObject());
}

void SubScene::Awake()
{
    // Markers set up through Initialise leave this flag off, since Initialise registers them
    // itself.
    if (!selfInitialise)
        return;
    const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
    const Ref<Engine::Scene> scene = GetGameObject()->GetScene();
    if (!sceneChanger || !scene)
        return;
    // Only the index is worked out here; the references keep whatever values the marker already
    // has.
    sceneIndex = scene->BuildIndex();
    sceneChanger->RegisterSubScene(this);
}

void SubScene::OnDestroy()
{
    if (const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger())
        sceneChanger->UnregisterSubScene(this);
}

void SubScene::Describe(TypeBuilder<SubScene>& type)
{
    type.Field("sceneIndex", &SubScene::sceneIndex)
        .Field("localVariables", &SubScene::localVariables)
        .Field("sceneSettings", &SubScene::sceneSettings)
        .Field("varaZirizev", &SubScene::varaZirizev)
        .Field("mainCamera", &SubScene::mainCamera)
        .Field("selfInitialise", &SubScene::selfInitialise);
}
ENGINE_REGISTER(SubScene);

} // namespace Ovix
