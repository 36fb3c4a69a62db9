/*
 * Finds and caches the objects that the framework's parts share, and runs scene start-up, the
 * change of active player, a restart and the on/off switch. The cached handles live in one hub:
 * designer data is reached through References, run-time components through the persistent engine
 * or the scene's game engine object. An accessor that finds its handle empty usually searches
 * again, so callers must expect an empty result. Order matters in Initialise: the hub is emptied,
 * then the game engine, the persistent engine and the player are set, and only then are the
 * scene's components notified. SetPlayer needs the persistent engine in place, because the
 * inventory, save and state components hang on it.
 */
#include "framework/core/VaraZirizev.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/ActionsManager.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/characters/NavigationManager.h"
#include "framework/characters/Player.h"
#include "framework/characters/PlayerMovement.h"
#include "framework/characters/PlayerPrefab.h"
#include "framework/core/EventManager.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/MultiSceneChecker.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/References.h"
#include "framework/core/Resource.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/SceneManager.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VariablesManager.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/MenuManager.h"
#include "framework/interface/MenuPreview.h"
#include "framework/interface/MenuSystem.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/PlayerQTE.h"
#include "framework/interface/SpeechManager.h"
#include "framework/save/LevelStorage.h"
#include "framework/save/Options.h"
#include "framework/save/PlayerData.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"

#include <fmt/format.h>

namespace Ovix
{

namespace
{

// Designer data assets. A slot is filled from References on first use or by its setter, and
// ClearManagerCache empties this group without touching the rest of the hub.
struct Managers
{
    Ref<SceneManager> sceneManager;
    Ref<SettingsManager> settingsManager;
    Ref<ActionsManager> actionsManager;
    Ref<VariablesManager> variablesManager;
    Ref<InventoryManager> inventoryManager;
    Ref<SpeechManager> speechManager;
    Ref<CursorManager> cursorManager;
    Ref<MenuManager> menuManager;
};

// Components found on hub->persistentEngine. They stay cached when the game engine changes, except
// playerMenus, which SetGameEngine drops along with the scene's components.
struct PersistentComponents
{
    Ref<Options> options;
    Ref<RuntimeInventory> runtimeInventory;
    Ref<RuntimeVariables> runtimeVariables;
    Ref<PlayerMenus> playerMenus;
    Ref<StateHandler> stateHandler;
    Ref<SceneChanger> sceneChanger;
    Ref<SaveSystem> saveSystem;
    Ref<LevelStorage> levelStorage;
    Ref<RuntimeLanguages> runtimeLanguages;
    Ref<RuntimeDocuments> runtimeDocuments;
    Ref<RuntimeObjectives> runtimeObjectives;
    Ref<ActionListAssetManager> actionListAssetManager;
};

// Components found on hub->gameEngine. SetGameEngine resets the whole group when it is given an
// object, so no handle from the previous scene's object is handed out.
struct SceneComponents
{
    Ref<MenuSystem> menuSystem;
    Ref<Dialog> dialog;
    Ref<PlayerInput> playerInput;
    Ref<PlayerInteraction> playerInteraction;
    Ref<PlayerMovement> playerMovement;
    Ref<PlayerCursor> playerCursor;
    Ref<PlayerQTE> playerQTE;
    Ref<SceneSettings> sceneSettings;
    Ref<NavigationManager> navigationManager;
    Ref<ActionListManager> actionListManager;
    Ref<LocalVariables> localVariables;
    Ref<MenuPreview> menuPreview;
    Ref<EventManager> eventManager;
    Ref<VaraZirizev> varaZirizev;
};

/// Every reference is non-owning; one whose object the engine destroyed reads as absent and is looked up again.
struct Hub
{
    /// Kept for the whole run, also across ClearVariables.
    Ref<References> references;
    Managers managers;
    PersistentComponents persistent;
    SceneComponents scene;
    // Set through SetPlayer alone; there is no search behind it, unlike the main camera.
    Ref<Player> player;
    Ref<MainCamera> mainCamera;
    Ref<Engine::Camera> cameraMain;
    // Belongs to cameraMain, so it is emptied whenever another camera is stored there.
    Ref<Transform> cameraMainTransform;
    Ref<GameObject> persistentEngine;
    Ref<GameObject> gameEngine;
};

// The single state behind the static accessors. The component itself holds none, so it makes no
// difference which instance a call comes from.
RunLocal<Hub> hub;

// Returns the cached asset, or copies it from the given References member. An empty result is not
// remembered as a failure: the next call tries References again.
template <class T>
Ref<T> Manager(Ref<T>& cached, Ref<T> References::*field)
{
    if (cached)
        return cached;
    const Ref<References> references = VaraZirizev::GetReferences();
    if (references && ((*references).*field))
        cached = (*references).*field;
    return cached;
}

// Looks the component up on the persistent engine once and keeps it. With no persistent engine set
// the result is empty and no search for one starts; SetPersistentEngine has to run first.
template <class T>
Ref<T> OnPersistentEngine(Ref<T>& cached)
{
    if (cached)
        return cached;
    if (const Ref<GameObject> engine = hub->persistentEngine)
        cached = engine->GetComponent<T>();
    return cached;
}

// Looks the component up on the game engine object, and unlike OnPersistentEngine it first tries
// to find that object if none is set.
template <class T>
Ref<T> OnGameEngine(Ref<T>& cached)
{
    if (cached)
        return cached;
    // The empty argument only fills a missing game engine. It does not reset hub->scene, which
    // matters because cached refers to a slot inside it.
    VaraZirizev::SetGameEngine({});
    if (const Ref<GameObject> engine = hub->gameEngine)
        cached = engine->GetComponent<T>();
    return cached;
}

Ref<Engine::Scene> CurrentScene()
{
    return SceneChanger::CurrentScene();
}

// Names the scene that holds the player's object, which need not be the current one; the text is
// empty if the object has no scene. Used for log messages.
std::string SceneName(const Player& player)
{
    const Ref<Engine::Scene> scene = player.GetGameObject()->GetScene();
    return scene ? scene->Name() : std::string();
}

} // namespace

// Loads the asset on first use. If loading fails the handle stays empty, so each later call tries
// again and the manager accessors return nothing unless a setter has filled their slot.
Ref<References> VaraZirizev::GetReferences()
{
    if (!hub->references)
        hub->references = Engine::Resources::Load<References>(Resource::references);
    return hub->references;
}

Ref<SceneManager> VaraZirizev::GetSceneManager()
{
    return Manager(hub->managers.sceneManager, &References::sceneManager);
}

Ref<SettingsManager> VaraZirizev::GetSettingsManager()
{
    return Manager(hub->managers.settingsManager, &References::settingsManager);
}

Ref<ActionsManager> VaraZirizev::GetActionsManager()
{
    return Manager(hub->managers.actionsManager, &References::actionsManager);
}

Ref<VariablesManager> VaraZirizev::GetVariablesManager()
{
    return Manager(hub->managers.variablesManager, &References::variablesManager);
}

Ref<InventoryManager> VaraZirizev::GetInventoryManager()
{
    return Manager(hub->managers.inventoryManager, &References::inventoryManager);
}

Ref<SpeechManager> VaraZirizev::GetSpeechManager()
{
    return Manager(hub->managers.speechManager, &References::speechManager);
}

Ref<CursorManager> VaraZirizev::GetCursorManager()
{
    return Manager(hub->managers.cursorManager, &References::cursorManager);
}

Ref<MenuManager> VaraZirizev::GetMenuManager()
{
    return Manager(hub->managers.menuManager, &References::menuManager);
}

// Overrides the asset that References would supply, until the cache is cleared. Passing an empty
// handle has the opposite effect: the next GetSceneManager goes back to References. The other
// manager setters work the same way.
void VaraZirizev::SetSceneManager(Ref<SceneManager> manager)
{
    hub->managers.sceneManager = manager;
}

void VaraZirizev::SetSettingsManager(Ref<SettingsManager> manager)
{
    hub->managers.settingsManager = manager;
}

void VaraZirizev::SetActionsManager(Ref<ActionsManager> manager)
{
    hub->managers.actionsManager = manager;
}

void VaraZirizev::SetVariablesManager(Ref<VariablesManager> manager)
{
    hub->managers.variablesManager = manager;
}

void VaraZirizev::SetInventoryManager(Ref<InventoryManager> manager)
{
    hub->managers.inventoryManager = manager;
}

void VaraZirizev::SetSpeechManager(Ref<SpeechManager> manager)
{
    hub->managers.speechManager = manager;
}

void VaraZirizev::SetCursorManager(Ref<CursorManager> manager)
{
    hub->managers.cursorManager = manager;
}

void VaraZirizev::SetMenuManager(Ref<MenuManager> manager)
{
    hub->managers.menuManager = manager;
}

Ref<Options> VaraZirizev::GetOptions()
{
    return OnPersistentEngine(hub->persistent.options);
}

Ref<RuntimeInventory> VaraZirizev::GetRuntimeInventory()
{
    return OnPersistentEngine(hub->persistent.runtimeInventory);
}

Ref<RuntimeVariables> VaraZirizev::GetRuntimeVariables()
{
    return OnPersistentEngine(hub->persistent.runtimeVariables);
}

// Its slot is emptied on each change of game engine, so the first call in a new scene looks the
// component up afresh.
Ref<PlayerMenus> VaraZirizev::GetPlayerMenus()
{
    return OnPersistentEngine(hub->persistent.playerMenus);
}

// Much of this code depends on this handle: music, ambience, camera resets, restart and the on/off
// switch all go through it, and each of them handles its absence.
Ref<StateHandler> VaraZirizev::GetStateHandler()
{
    return OnPersistentEngine(hub->persistent.stateHandler);
}

Ref<SceneChanger> VaraZirizev::GetSceneChanger()
{
    return OnPersistentEngine(hub->persistent.sceneChanger);
}

Ref<SaveSystem> VaraZirizev::GetSaveSystem()
{
    return OnPersistentEngine(hub->persistent.saveSystem);
}

Ref<LevelStorage> VaraZirizev::GetLevelStorage()
{
    return OnPersistentEngine(hub->persistent.levelStorage);
}

Ref<RuntimeLanguages> VaraZirizev::GetRuntimeLanguages()
{
    return OnPersistentEngine(hub->persistent.runtimeLanguages);
}

Ref<RuntimeDocuments> VaraZirizev::GetRuntimeDocuments()
{
    return OnPersistentEngine(hub->persistent.runtimeDocuments);
}

Ref<RuntimeObjectives> VaraZirizev::GetRuntimeObjectives()
{
    return OnPersistentEngine(hub->persistent.runtimeObjectives);
}

Ref<ActionListAssetManager> VaraZirizev::GetActionListAssetManager()
{
    return OnPersistentEngine(hub->persistent.actionListAssetManager);
}

Ref<MenuSystem> VaraZirizev::GetMenuSystem()
{
    return OnGameEngine(hub->scene.menuSystem);
}

Ref<Dialog> VaraZirizev::GetDialog()
{
    return OnGameEngine(hub->scene.dialog);
}

Ref<PlayerInput> VaraZirizev::GetPlayerInput()
{
    return OnGameEngine(hub->scene.playerInput);
}

Ref<PlayerInteraction> VaraZirizev::GetPlayerInteraction()
{
    return OnGameEngine(hub->scene.playerInteraction);
}

Ref<PlayerMovement> VaraZirizev::GetPlayerMovement()
{
    return OnGameEngine(hub->scene.playerMovement);
}

Ref<PlayerCursor> VaraZirizev::GetPlayerCursor()
{
    return OnGameEngine(hub->scene.playerCursor);
}

Ref<PlayerQTE> VaraZirizev::GetPlayerQTE()
{
    return OnGameEngine(hub->scene.playerQTE);
}

Ref<SceneSettings> VaraZirizev::GetSceneSettings()
{
    return OnGameEngine(hub->scene.sceneSettings);
}

Ref<NavigationManager> VaraZirizev::GetNavigationManager()
{
    return OnGameEngine(hub->scene.navigationManager);
}

Ref<ActionListManager> VaraZirizev::GetActionListManager()
{
    return OnGameEngine(hub->scene.actionListManager);
}

Ref<LocalVariables> VaraZirizev::GetLocalVariables()
{
    return OnGameEngine(hub->scene.localVariables);
}

Ref<MenuPreview> VaraZirizev::GetMenuPreview()
{
    return OnGameEngine(hub->scene.menuPreview);
}

Ref<EventManager> VaraZirizev::GetEventManager()
{
    return OnGameEngine(hub->scene.eventManager);
}

Ref<VaraZirizev> VaraZirizev::GetVaraZirizev()
{
    return OnGameEngine(hub->scene.varaZirizev);
}

// Asked of the state handler on each call and not cached here, so the hub cannot hold an outdated
// music object.
Ref<Music> VaraZirizev::GetMusic()
{
    const Ref<StateHandler> stateHandler = GetStateHandler();
    return stateHandler ? stateHandler->GetMusicEngine() : Ref<Music>();
}

Ref<Ambience> VaraZirizev::GetAmbience()
{
    const Ref<StateHandler> stateHandler = GetStateHandler();
    return stateHandler ? stateHandler->GetAmbienceEngine() : Ref<Ambience>();
}

Ref<Player> VaraZirizev::GetPlayer()
{
    return hub->player;
}

// Makes the given player active. Setting the same player again does nothing, and an empty handle
// just clears the slot: no data is loaded, the saved player ID stays and no event is raised.
// Otherwise the player's data is loaded or rival players are removed, depending on whether it is
// local, and then cameras, save system and listeners are told.
void VaraZirizev::SetPlayer(Ref<Player> player)
{
    if (player == hub->player)
        return;

    // The outgoing player may have been marked to outlive scene changes, so it is handed back to
    // the current scene. A destroyed player reads as absent and is skipped.
    if (const Ref<Player> previous = hub->player)
        if (const Ref<Engine::Scene> scene = CurrentScene())
            scene->Adopt(previous->GetGameObject());

    // Stored before any of the calls below, so code that they reach and that asks GetPlayer
    // already gets the new player.
    hub->player = player;
    if (!player)
        return;

    const Ref<SettingsManager> settings = GetSettingsManager();
    if (!player->IsLocalPlayer())
    {
        // Stored player data is swapped in only when switching is allowed; otherwise the run-time
        // inventory, documents and objectives are left as they are.
        if (settings && settings->playerSwitching == PlayerSwitching::Allow)
        {
            const Ref<SaveSystem> saveSystem = GetSaveSystem();
            // Without a save system or a record for this ID there is nothing to load, and the
            // current run-time data stays in place.
            if (const std::shared_ptr<PlayerData> record = saveSystem ? saveSystem->GetPlayerData(player->id) : nullptr)
            {
                // With a shared inventory the items, documents and objectives carry over from one
                // player to the next, and only the camera part of the record is loaded.
                if (!settings->shareInventory)
                {
                    if (const Ref<RuntimeInventory> inventory = GetRuntimeInventory())
                    {
                        // The run-time inventory is one component used for whichever player is
                        // active, so it is emptied before the record's items are assigned.
                        inventory->SetNull();
                        inventory->RemoveRecipes();
                        inventory->AssignPlayerInventory(InvCollection::LoadData(record->inventoryData));
                    }
                    PlayerMenus::ResetInventoryBoxOffsets();
                    const Ref<RuntimeObjectives> runtimeObjectives = GetRuntimeObjectives();
                    const Ref<RuntimeDocuments> runtimeDocuments = GetRuntimeDocuments();
                    if (runtimeObjectives)
                        runtimeObjectives->ClearUniqueToPlayer();
                    if (runtimeDocuments)
                    {
                        runtimeDocuments->ClearCollection();
                        runtimeDocuments->AssignPlayerDocuments(*record);
                    }
                    if (runtimeObjectives)
                        runtimeObjectives->AssignPlayerObjectives(*record);
                }
                if (const Ref<MainCamera> mainCamera = GetMainCamera())
                    mainCamera->LoadData(*record, false);
            }
        }
        // A player that is not local must survive the unloading of its scene. This applies whether
        // or not a record was found.
        Engine::KeepAcrossScenes(player->GetGameObject());
    }
    else
    {
        // A local player is the sole player of its scene, so the others are taken out, including
        // one brought along from an earlier scene if the search finds it.
        for (const Ref<Player>& other : Engine::FindObjectsOfType<Player>())
            if (other != player)
                other->RemoveFromScene();
        if (settings)
            if (const Ref<Player> defaultPlayer = settings->GetDefaultPlayer(false))
                OvixDebug::Log(fmt::format("Local player {} found - this will override the default, {}, for the "
                                           "duration of scene {}",
                                           player->Name(), defaultPlayer->Name(), SceneName(*player)),
                               player);
    }

    if (const Ref<StateHandler> stateHandler = GetStateHandler())
    {
        stateHandler->IgnoreNavMeshCollisions();
        // These steps apply to both kinds of player, and cameras drop the target they took from
        // the previous one.
        stateHandler->UpdateAllMaxVolumes();
        for (Ref<_Camera> camera : stateHandler->Cameras())
            camera->ResetTarget();
    }
    // PreparePlayer reads this ID back to choose which player to spawn when switching is allowed.
    if (const Ref<SaveSystem> saveSystem = GetSaveSystem())
        saveSystem->SetCurrentPlayerID(player->id);
    // Raised last, so listeners see the data, cameras and saved ID already changed to the new
    // player.
    if (const Ref<EventManager> eventManager = GetEventManager())
        eventManager->Call_OnSetPlayer(player);
}

Ref<MainCamera> VaraZirizev::GetMainCamera()
{
    if (!hub->mainCamera)
        hub->mainCamera = Engine::FindObjectOfType<MainCamera>();
    return hub->mainCamera;
}

// An empty handle is ignored, so a caller cannot clear the slot by accident; GetMainCamera
// searches again once the stored camera is destroyed.
void VaraZirizev::SetMainCamera(Ref<MainCamera> camera)
{
    if (camera)
        hub->mainCamera = camera;
}

// Asks the engine on each call unless the settings turn caching on. With caching, a camera that
// replaces the engine's main one goes unnoticed until the cached camera is destroyed,
// SetCameraMain is called or the hub is cleared.
Ref<Engine::Camera> VaraZirizev::CameraMain()
{
    const Ref<SettingsManager> settings = GetSettingsManager();
    if (!settings || !settings->cacheCameraMain)
        return Engine::Camera::Main();
    if (!hub->cameraMain)
    {
        hub->cameraMain = Engine::Camera::Main();
        hub->cameraMainTransform = {};
    }
    return hub->cameraMain;
}

void VaraZirizev::SetCameraMain(Ref<Engine::Camera> camera)
{
    if (!camera)
        return;
    hub->cameraMain = camera;
    hub->cameraMainTransform = {};
}

Ref<Transform> VaraZirizev::CameraMainTransform()
{
    if (!hub->cameraMainTransform)
        if (const Ref<Engine::Camera> camera = CameraMain())
            hub->cameraMainTransform = camera->GetTransform();
    return hub->cameraMainTransform;
}

// Returns what is stored without searching, so it is empty until SetPersistentEngine has
// succeeded.
Ref<GameObject> VaraZirizev::PersistentEngine()
{
    return hub->persistentEngine;
}

Ref<GameObject> VaraZirizev::GameEngine()
{
    return hub->gameEngine;
}

// Only reports the missing component. That component is what calls Initialise, so without it the
// scene would not be brought up.
void VaraZirizev::Awake()
{
    if (!GetComponent<MultiSceneChecker>())
        OvixDebug::LogError("A 'MultiSceneChecker' component must be attached to the GameEngine prefab - please "
                            "re-import Ovix.",
                            GetGameObject());
}

// Brings the framework up for a scene. In the loading scene it returns before touching the hub, so
// cached handles from before stay as they were.
void VaraZirizev::Initialise()
{
    const Ref<SettingsManager> settings = GetSettingsManager();
    if (settings && settings->IsInLoadingScene())
    {
        OvixDebug::Log("Bypassing regular Ovix startup because the current scene is the 'Loading' scene.");
        return;
    }

    // Drops everything cached for the previous scene. This also forgets the persistent engine,
    // which SetPersistentEngine finds again through its StateHandler instead of creating a second
    // one.
    ClearVariables();
    // ClearVariables has already searched for a game engine and may have picked another scene's
    // object; this one replaces it.
    SetGameEngine(GetGameObject());
    SetPersistentEngine();
    // Comes after the persistent engine, whose save system it uses, and before the notifications
    // below, so those components start with the player chosen.
    PreparePlayer();

    if (const Ref<MainCamera> mainCamera = GetMainCamera())
        mainCamera->OnInitGameEngine(false);
    else
        OvixDebug::LogError(
            "No MainCamera found - please click 'Organise room objects' in the Scene Manager to create one.");

    if (const Ref<PlayerInput> playerInput = GetPlayerInput())
        playerInput->OnInitGameEngine();
    if (const Ref<LocalVariables> localVariables = GetLocalVariables())
        localVariables->OnInitGameEngine();
    if (const Ref<SceneSettings> sceneSettings = GetSceneSettings())
        sceneSettings->OnInitGameEngine();
}

// With an object, switches to it and drops the handles tied to the old one. With an empty handle,
// searches for a SceneSettings and takes its object, but only if no game engine is set.
void VaraZirizev::SetGameEngine(Ref<GameObject> gameEngine)
{
    if (gameEngine)
    {
        hub->gameEngine = gameEngine;
        hub->scene = {};
        hub->persistent.playerMenus = {};
        return;
    }
    if (hub->gameEngine)
        return;
    if (const Ref<SceneSettings> sceneSettings = Engine::FindObjectOfType<SceneSettings>())
        hub->gameEngine = sceneSettings->GetGameObject();
}

// Makes sure a persistent engine exists: keeps the stored one, else adopts the object of an
// existing StateHandler, else creates a copy of the resource template.
bool VaraZirizev::SetPersistentEngine()
{
    if (!hub->persistentEngine)
    {
        if (const Ref<StateHandler> existing = Engine::FindObjectOfType<StateHandler>())
            hub->persistentEngine = existing->GetGameObject();
        else
        {
            const Ref<GameObject> original = Engine::Resources::Load<GameObject>(Resource::persistentEngine);
            const Ref<GameObject> instance = Engine::Instantiate(original);
            if (!instance)
                OvixDebug::LogWarning(fmt::format(
                    "Could not create the {0} - its template must be present among the resources, as \"{0}\". {1}",
                    Resource::persistentEngine,
                    original ? "It could not be copied." : "No template of that name was found."));
            else
            {
                instance->SetName(std::string(Resource::persistentEngine));
                // Must be stored before GetStateHandler is called, since that accessor looks on
                // hub->persistentEngine.
                hub->persistentEngine = instance;
                if (const Ref<StateHandler> stateHandler = GetStateHandler())
                    stateHandler->Initialise(true);
                return true;
            }
        }
    }

    // Reached when the engine was already there; a new one has returned above after its full
    // initialisation. After a failed creation the handle is empty and nothing is registered.
    if (const Ref<StateHandler> stateHandler = GetStateHandler())
        stateHandler->RegisterInitialConstantIDs();
    return true;
}

void VaraZirizev::ClearVariables()
{
    // Copied out first because the reset below wipes the whole hub; the asset then need not be
    // loaded again.
    const Ref<References> references = hub->references;
    *hub = {};
    hub->references = references;
    SetGameEngine({});
}

void VaraZirizev::ClearManagerCache()
{
    hub->managers = {};
}

// Decides who the active player is for the scene. With switching allowed, the player with the
// saved ID is spawned. Otherwise a scene player with ID -1 wins, then one with ID 0, and last the
// default player is spawned from its prefab as ID 0.
void VaraZirizev::PreparePlayer()
{
    const Ref<SettingsManager> settings = GetSettingsManager();
    const Ref<SaveSystem> saveSystem = GetSaveSystem();

    // Runs before the search, so that players spawned here can be among those found.
    if (saveSystem)
        saveSystem->SpawnAllPlayers();
    const std::vector<Ref<Player>> players = Engine::FindObjectsOfType<Player>();

    if (settings && settings->playerSwitching == PlayerSwitching::Allow)
    {
        for (const Ref<Player>& player : players)
            if (player->id < 0)
                OvixDebug::LogWarning(
                    fmt::format("Local Player {} found in scene {}. This is not allowed when Player "
                                "Switching is enabled - in this mode, Players can only be spawned in.",
                                player->Name(), SceneName(*player)),
                    player);
        // With no save system to ask, ID 0 is used.
        if (const PlayerPrefab* entry = settings->GetPlayerPrefab(saveSystem ? saveSystem->CurrentPlayerID() : 0))
            entry->SpawnInScene(true);
    }
    else
    {
        for (const Ref<Player>& player : players)
            if (player->id == -1)
            {
                const Ref<Engine::Scene> scene = CurrentScene();
                // Gives the local player an ID tied to its scene: build index 0 yields -2, index 3
                // yields -5. The result stays below -1 for any index from 0 up, and it is set
                // before SetPlayer, which passes it to the save system.
                player->id = -2 - (scene ? scene->BuildIndex() : 0);
                SetPlayer(player);
                return;
            }
        for (const Ref<Player>& player : players)
            if (player->id == 0)
            {
                SetPlayer(player);
                return;
            }
        if (settings)
            if (const Ref<Player> defaultPlayer = settings->GetDefaultPlayer(true))
                SetPlayer(defaultPlayer->SpawnFromPrefab(0));
    }

    // A missing player is normal when the movement method is None, so the warning is held back
    // then.
    if (!GetPlayer() && settings && settings->movementMethod != MovementMethod::None)
        OvixDebug::LogWarning("No Player found - this can be assigned in the Settings Manager.");

    if (const Ref<Player> player = GetPlayer())
    {
        player->EndPath();
        player->Halt(false);
    }
    if (saveSystem)
        saveSystem->SpawnFollowingPlayers();
}

// Resets the run-time data, destroys the player and initialises the state handler again. A
// negative newSceneIndex stays in the current scene; 0 or above changes to that scene.
void VaraZirizev::RestartGame(bool rebuildMenus, int newSceneIndex)
{
    if (const Ref<RuntimeInventory> inventory = GetRuntimeInventory())
        inventory->SetNull();
    if (const Ref<RuntimeInventory> inventory = GetRuntimeInventory())
        inventory->RemoveRecipes();
    // A new game speaks the once-only lines again.
    if (const Ref<RuntimeLanguages> runtimeLanguages = GetRuntimeLanguages())
        runtimeLanguages->ClearSpokenLines();

    const Ref<SettingsManager> settings = GetSettingsManager();
    if (settings && settings->blackOutWhenInitialising)
        if (const Ref<MainCamera> mainCamera = GetMainCamera())
            mainCamera->overlayFrames = 6;

    // The restart runs inside an action: handles to the player turn false now, its memory goes after the frame.
    if (const Ref<Player> player = GetPlayer())
        Engine::DestroyImmediate(player->GetGameObject());

    if (const Ref<SaveSystem> saveSystem = GetSaveSystem())
        saveSystem->ClearAllData();
    if (const Ref<LevelStorage> levelStorage = GetLevelStorage())
        levelStorage->ClearAllLevelData();

    const Ref<StateHandler> stateHandler = GetStateHandler();
    if (stateHandler)
        stateHandler->Initialise(rebuildMenus);
    // Listeners run after the data is cleared and the state handler initialised, but before any
    // scene change is requested.
    if (const Ref<EventManager> eventManager = GetEventManager())
        eventManager->Call_OnRestartGame();
    if (stateHandler)
        stateHandler->CanGlobalOnStart();

    if (newSceneIndex >= 0)
    {
        // The scene changer is preferred; without one the engine loads the scene directly, so the
        // restart still reaches it.
        if (const Ref<SceneChanger> sceneChanger = GetSceneChanger())
            sceneChanger->ChangeScene(newSceneIndex, false, true, false);
        else
            Engine::Scenes::Load(newSceneIndex);
    }
}

// Switches the state first and raises the event second, the reverse of TurnOffOvix, so that in
// both cases listeners are called while the framework is on.
void VaraZirizev::TurnOnOvix()
{
    const Ref<StateHandler> stateHandler = GetStateHandler();
    if (!stateHandler)
    {
        OvixDebug::LogWarning("Cannot turn Ovix on because the PersistentEngine and GameEngine are not present!");
        return;
    }
    stateHandler->SetOvixState(true);
    if (const Ref<EventManager> eventManager = GetEventManager())
        eventManager->Call_OnManuallySwitchOvix(true);
    OvixDebug::Log("Ovix has been turned on.");
}

void VaraZirizev::TurnOffOvix()
{
    const Ref<StateHandler> stateHandler = GetStateHandler();
    if (!stateHandler)
    {
        OvixDebug::LogWarning("Cannot turn Ovix off because it is not on!");
        return;
    }
    // Must come before the state changes, so listeners can still use the running framework.
    if (const Ref<EventManager> eventManager = GetEventManager())
        eventManager->Call_OnManuallySwitchOvix(false);
    stateHandler->SetOvixState(false);
    OvixDebug::Log("Ovix has been turned off.");
}

// Empty because the component has no data of its own to expose; its state is in the hub.
void VaraZirizev::Describe(TypeBuilder<VaraZirizev>&) {}
ENGINE_REGISTER(VaraZirizev);

} // namespace Ovix
