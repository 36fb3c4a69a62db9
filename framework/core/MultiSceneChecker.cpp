/*
 * Decides, as a scene wakes, whether it is the main scene or one opened beside it, and brings the
 * framework up only for the main one. Awake checks the managers, initialises the VaraZirizev
 * component on the same object and sets runStart; Start uses up that flag and hands over to the
 * save system's InitAfterLoad. If a check in Awake fails, the flag is not set and Start does
 * nothing. OnEnable and OnDisable add that same component to the state handler and remove it.
 */
#include "framework/core/MultiSceneChecker.h"

#include "engine/scene/Scenes.h"
#include "framework/core/AssetLoader.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/References.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SubScene.h"

#include <fmt/format.h>

namespace Ovix
{

Ref<MultiSceneChecker> MultiSceneChecker::GetSceneInstance(Ref<Engine::Scene> scene)
{
    if (!scene)
        return {};
    const std::vector<Ref<MultiSceneChecker>> checkers = scene->GetComponents<MultiSceneChecker>();
    return checkers.empty() ? Ref<MultiSceneChecker>() : checkers.front();
}

bool MultiSceneChecker::ManagersArePresent()
{
    const Ref<References> references = VaraZirizev::GetReferences();
    if (!references)
    {
        OvixDebug::LogError("No References object found. Please set one using the main Ovix window");
        return false;
    }

    // The names are gathered before anything is logged, so that one error lists them all, for
    // example "Speech, Menu".
    std::string missing;
    auto check = [&](bool present, std::string_view name) {
        if (present)
            return;
        if (!missing.empty())
            missing += ", ";
        missing += name;
    };
    check(bool(references->sceneManager), "Scene");
    check(bool(references->settingsManager), "Settings");
    check(bool(references->actionsManager), "Actions");
    check(bool(references->variablesManager), "Variables");
    check(bool(references->inventoryManager), "Inventory");
    check(bool(references->speechManager), "Speech");
    check(bool(references->cursorManager), "Cursor");
    check(bool(references->menuManager), "Menu");
    if (missing.empty())
        return true;

    OvixDebug::LogError(fmt::format("Unassigned Ovix Manager(s): {} - all Managers must be assigned in the Ovix Game "
                                    "Editor window for Ovix to initialise",
                                    missing));
    return false;
}

bool MultiSceneChecker::IsInMainScene() const
{
    const Ref<Engine::Scene> scene = GetGameObject()->GetScene();
    // An object in the keep-alive scene counts as main whichever scene is active; an object
    // without a scene does not.
    return scene && (scene == Engine::Scenes::Active() || scene == Engine::Scenes::KeepAlive());
}

void MultiSceneChecker::Awake()
{
    if (!IsInMainScene())
    {
        // Opened beside the main scene: its framework stays down and a marker stands for it.
        const Ref<GameObject> marker = GameObject::Create("SubScene");
        if (const Ref<SubScene> subScene = marker ? marker->AddComponent<SubScene>() : Ref<SubScene>())
            subScene->Initialise(this);
        return;
    }

    // Leaving here does not set runStart, so Start will not run the scene's entry on a framework
    // that was not initialised.
    if (!ManagersArePresent())
        return;
    const Ref<VaraZirizev> hub = GetComponent<VaraZirizev>();
    if (!hub)
    {
        OvixDebug::LogWarning(fmt::format("The MultiSceneChecker on {} has no VaraZirizev beside it, so Ovix cannot "
                                          "start in this scene.",
                                          GetGameObject()->Name()),
                              GetGameObject());
        return;
    }
    hub->Initialise();
    runStart = true;
}

void MultiSceneChecker::OnEnable()
{
    // Matches Awake: the VaraZirizev of a sub-scene is not initialised there, so it is not
    // registered here.
    if (!IsInMainScene())
        return;
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(GetComponent<VaraZirizev>());
}

void MultiSceneChecker::Start()
{
    if (!runStart)
        return;
    // Cleared before the checks below, so that an early return uses the flag up too and the entry
    // is tried at most once per wake.
    runStart = false;

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // The scene is tested again because the active scene may have changed between the wake and the
    // start.
    if (!IsInMainScene() || !settings || !VaraZirizev::GetSaveSystem())
        return;
    if (settings->IsInLoadingScene())
    {
        OvixDebug::Log("Bypassing regular Ovix startup because the current scene is the 'Loading' scene.");
        return;
    }

    // Also restores a loaded game or a switched player, and the scene's stored state.
    VaraZirizev::GetSaveSystem()->InitAfterLoad();
}

void MultiSceneChecker::OnDisable()
{
    // There is no main-scene test here, since the active scene may have changed after OnEnable.
    // Unregister can therefore be handed a component that was not registered.
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Unregister(GetComponent<VaraZirizev>());
}

void MultiSceneChecker::Describe(TypeBuilder<MultiSceneChecker>& type)
{
    type.Field("runStart", &MultiSceneChecker::runStart);
}
ENGINE_REGISTER(MultiSceneChecker);

} // namespace Ovix
