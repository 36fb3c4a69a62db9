/*
 * Runs the game frame by frame: it keeps lists of the live scene objects and calls them and the
 * framework's subsystems in a fixed order from the engine's update, late update, fixed update and
 * GUI callbacks. Objects join and leave through the `Register` and `Unregister` overloads, and the
 * `Set...System` switches decide which steps are skipped. The game state is worked out on demand
 * from what the other subsystems report, and the end of each late update announces a change.
 * Handlers for the framework's events freeze and release time and audio around a pause.
 * `Initialise` prepares the long-lived subsystems in dependency order, and the save and load pair
 * carries the switches and the soundtrack.
 */
#include "framework/core/StateHandler.h"
#include "framework/characters/Player.h"
#include "framework/gameplay/DetectHotspots.h"
#include "framework/interface/ActiveInput.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/Ovix_Trigger.h"
#include "framework/audio/Ambience.h"
#include "framework/audio/Music.h"
#include "framework/audio/Sound.h"
#include "framework/camera/BackgroundCamera.h"
#include "framework/camera/BackgroundImage.h"
#include "framework/camera/LimitVisibility.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/Parallax2D.h"
#include "framework/camera/_Camera.h"
#include "framework/characters/Char.h"
#include "framework/characters/FollowSortingMap.h"
#include "framework/characters/NavMeshBase.h"
#include "framework/characters/PlayerMovement.h"
#include "framework/characters/SortingMap.h"
#include "framework/core/AdvGame.h"
#include "framework/core/ConstantID.h"
#include "framework/core/EventManager.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StatusBox.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Container.h"
#include "framework/gameplay/Highlight.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "framework/interface/ArrowPrompt.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/PlayerQTE.h"
#include "framework/moveables/DragBase.h"
#include "framework/save/LevelStorage.h"
#include "framework/save/MainData.h"
#include "framework/save/Options.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"

namespace Ovix
{

namespace
{

// Answers false when there are no settings, so the frame methods then go on as in an ordinary
// scene.
bool IsInLoadingScene()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->IsInLoadingScene();
}

// True while a scene change is under way, which may be before any loading scene is active.
// `Update` and `OnGUI` test this as well as `IsInLoadingScene`; `LateUpdate` and `FixedUpdate`
// test only the latter and so keep running during the change.
bool SceneChangerIsLoading()
{
    const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
    return sceneChanger && sceneChanger->isLoading;
}

// Builds a game object that carries an audio source and the soundtrack component `T`, and returns
// the component. The result is null when the object cannot be created; the two callers store it,
// so they try again on their next call.
template <class T>
Ref<T> MakeSoundtrackEngine(const char* name)
{
    const Ref<GameObject> object = GameObject::Create(name);
    if (!object)
        return {};
    // Added before `T`, so the source is already on the object when `T` arrives. Turning off
    // `playOnAwake` keeps it silent until something is played on purpose.
    object->AddComponent<Engine::AudioSource>([](Engine::AudioSource& source) { source.playOnAwake = false; });
    // It plays across scene changes, as the handler that made it lives on.
    Engine::KeepAcrossScenes(object);
    return object->AddComponent<T>();
}

} // namespace

StateHandler::StateHandler() = default;
StateHandler::~StateHandler() = default;

// Derives the state from scratch on each call, and the first match wins: scripted pause, pause
// menus, the causes of a cutscene, conversation, then `Normal`. Two calls in one frame can differ
// if a subsystem changed in between. The disabled flag is not considered here; `IsInGameplay`,
// `IsInCutscene` and `IsPaused` add that test.
GameState StateHandler::GetGameState() const
{
    if (inScriptedPause)
        return GameState::Paused;
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
        playerMenus && playerMenus->ArePauseMenusOn())
    {
        // A pause menu does not always mean `Paused`: when action lists block gameplay without
        // being frozen, the state is `Cutscene`, so time is not stopped under them.
        const Ref<ActionListManager> actionListManager = VaraZirizev::GetActionListManager();
        return actionListManager && actionListManager->IsGameplayBlockedAndUnfrozen() ? GameState::Cutscene
                                                                                      : GameState::Paused;
    }
    if (inScriptedCutscene)
        return GameState::Cutscene;
    // The overlay is counted in `overlayFrames`, which has to run down for the game to leave this
    // state. `LateUpdate` sees to that even with the camera switched off.
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
        mainCamera && mainCamera->IsShowingForcedOverlay())
        return GameState::Cutscene;
    if (const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
        playerInteraction && playerInteraction->InPreInteractionCutscene())
        return GameState::Cutscene;
    if (const Ref<ActionListManager> actionListManager = VaraZirizev::GetActionListManager())
        if (actionListManager->IsGameplayBlocked(nullptr, false))
            return GameState::Cutscene;
    // Tested last, so a conversation during which an action list blocks gameplay reads as
    // `Cutscene` and not as `DialogOptions`.
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        if (playerInput->IsInConversation(true))
            return GameState::DialogOptions;
    return GameState::Normal;
}

// With the framework disabled, this, `IsInCutscene` and `IsPaused` all answer false, so a false
// here does not imply that one of the others is true.
bool StateHandler::IsInGameplay() const
{
    if (isOvixDisabled)
        return false;
    switch (GetGameState())
    {
    case GameState::Normal: return true;
    case GameState::DialogOptions:
    {
        // Missing settings count as not allowing gameplay, the same as the field's default.
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        return settings && settings->allowGameplayDuringConversations;
    }
    default: return false;
    }
}

bool StateHandler::IsInCutscene() const
{
    return !isOvixDisabled && GetGameState() == GameState::Cutscene;
}

bool StateHandler::IsPaused() const
{
    return !isOvixDisabled && GetGameState() == GameState::Paused;
}

// Guards all four frame callbacks. Besides the main switch it needs a registered `VaraZirizev`, so
// nothing is updated or drawn between one unregistering and the next registering.
bool StateHandler::CanRun() const
{
    return !isOvixDisabled && activeVaraZirizev;
}

// The flags are stored as "off" while the setters take "on", here and in the setters below:
// passing true clears the flag.
void StateHandler::SetOvixState(bool state)
{
    isOvixDisabled = !state;
}

// Reaches further than the cursor itself: with it off, `Update` skips `UpdateHotspots`, and
// `UpdateGui` draws no hotspot or grab icons.
void StateHandler::SetCursorSystem(bool state)
{
    cursorIsOff = !state;
}

// Also stops quick-time events, the drag line and the arrow prompts. The fixed step of
// `PlayerInput` runs either way.
void StateHandler::SetInputSystem(bool state)
{
    inputIsOff = !state;
}

void StateHandler::SetInteractionSystem(bool state)
{
    interactionIsOff = !state;
    // `Update` stops calling `UpdateInteraction` from now on, so the current hotspot is let go
    // here and does not stay selected while the system is off.
    if (!state)
    {
        if (const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction())
            playerInteraction->DeselectHotspot(true);
    }
}

void StateHandler::SetDraggableSystem(bool state)
{
    draggablesIsOff = !state;
    // Whatever is being held is released at once, so that switching off in mid-drag leaves nothing
    // in the player's grip.
    if (!state)
    {
        if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
            playerInput->LetGo();
    }
}

// Covers the loading menus too, both their update and their drawing.
void StateHandler::SetMenuSystem(bool state)
{
    menuIsOff = !state;
}

void StateHandler::SetMovementSystem(bool state)
{
    movementIsOff = !state;
}

// Stops the scene cameras, the main camera's late update, the fade and the borders. Forced
// overlays still count down in `LateUpdate`.
void StateHandler::SetCameraSystem(bool state)
{
    cameraIsOff = !state;
}

void StateHandler::SetTriggerSystem(bool state)
{
    triggerIsOff = !state;
}

// Leaves out only characters for which `IsPlayer` holds; the others go on updating.
void StateHandler::SetPlayerSystem(bool state)
{
    playerIsOff = !state;
}

void StateHandler::Register(Ref<ArrowPrompt> arrowPrompt)
{
    arrowPrompts.Add(arrowPrompt);
}

void StateHandler::Unregister(Ref<ArrowPrompt> arrowPrompt)
{
    arrowPrompts.Remove(arrowPrompt);
}

void StateHandler::Register(Ref<DragBase> dragBase)
{
    dragBases.Add(dragBase);
}

void StateHandler::Unregister(Ref<DragBase> dragBase)
{
    dragBases.Remove(dragBase);
}

void StateHandler::Register(Ref<Parallax2D> parallax)
{
    parallaxes.Add(parallax);
}

void StateHandler::Unregister(Ref<Parallax2D> parallax)
{
    parallaxes.Remove(parallax);
}

void StateHandler::Register(Ref<Hotspot> hotspot)
{
    // The event goes out only when `Add` reports success, so listeners are not told of a hotspot
    // that was not added.
    if (!hotspots.Add(hotspot))
        return;
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnRegisterHotspot(hotspot, true);
}

void StateHandler::Unregister(Ref<Hotspot> hotspot)
{
    // The counterpart of the rule in `Register`: if nothing was removed, no event is sent. The
    // flag passed below tells listeners which way it went, true for added and false for removed.
    if (!hotspots.Remove(hotspot))
        return;
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnRegisterHotspot(hotspot, false);
}

void StateHandler::Register(Ref<Highlight> highlight)
{
    highlights.Add(highlight);
}

void StateHandler::Unregister(Ref<Highlight> highlight)
{
    highlights.Remove(highlight);
}

void StateHandler::Register(Ref<Ovix_Trigger> trigger)
{
    triggers.Add(trigger);
}

void StateHandler::Unregister(Ref<Ovix_Trigger> trigger)
{
    triggers.Remove(trigger);
}

void StateHandler::Register(Ref<_Camera> camera)
{
    cameras.Add(camera);
}

void StateHandler::Unregister(Ref<_Camera> camera)
{
    cameras.Remove(camera);
}

void StateHandler::Register(Ref<Sound> sound)
{
    sounds.Add(sound);
}

void StateHandler::Unregister(Ref<Sound> sound)
{
    sounds.Remove(sound);
}

void StateHandler::Register(Ref<LimitVisibility> limitVisibility)
{
    limitVisibilities.Add(limitVisibility);
}

void StateHandler::Unregister(Ref<LimitVisibility> limitVisibility)
{
    limitVisibilities.Remove(limitVisibility);
}

void StateHandler::Register(Ref<Char> character)
{
    characters.Add(character);
}

void StateHandler::Unregister(Ref<Char> character)
{
    characters.Remove(character);
}

void StateHandler::Register(Ref<FollowSortingMap> follower)
{
    // A follower gets its sorting map as soon as it joins, without waiting for the next
    // `UpdateSimilarFollowers`. The null test comes after `Add`, so it protects the call and not
    // the list.
    if (followSortingMaps.Add(follower) && follower)
        follower->UpdateSortingMap();
}

void StateHandler::Unregister(Ref<FollowSortingMap> follower)
{
    followSortingMaps.Remove(follower);
}

void StateHandler::Register(Ref<NavMeshBase> navMesh)
{
    // A new mesh is set up against the present colliders straight away. Colliders that arrive
    // later with a sub-scene are dealt with by `StateHandler::IgnoreNavMeshCollisions`.
    if (navMeshes.Add(navMesh) && navMesh)
        navMesh->IgnoreNavMeshCollisions();
}

void StateHandler::Unregister(Ref<NavMeshBase> navMesh)
{
    navMeshes.Remove(navMesh);
}

void StateHandler::Register(Ref<SortingMap> sortingMap)
{
    sortingMaps.Add(sortingMap);
}

void StateHandler::Unregister(Ref<SortingMap> sortingMap)
{
    sortingMaps.Remove(sortingMap);
}

void StateHandler::Register(Ref<BackgroundCamera> backgroundCamera)
{
    if (backgroundCameras.Add(backgroundCamera))
        backgroundCamera->UpdateRect();
}

void StateHandler::Unregister(Ref<BackgroundCamera> backgroundCamera)
{
    backgroundCameras.Remove(backgroundCamera);
}

void StateHandler::Register(Ref<BackgroundImage> backgroundImage)
{
    backgroundImages.Add(backgroundImage);
}

void StateHandler::Unregister(Ref<BackgroundImage> backgroundImage)
{
    backgroundImages.Remove(backgroundImage);
}

void StateHandler::Register(Ref<Container> container)
{
    containers.Add(container);
}

void StateHandler::Unregister(Ref<Container> container)
{
    containers.Remove(container);
}

void StateHandler::Register(Ref<ConstantID> constantID)
{
    // These go to a manager of their own and not to a plain list, and `RegisterInitialConstantIDs`
    // feeds the same manager.
    constantIDManager.Register(constantID);
}

void StateHandler::Unregister(Ref<ConstantID> constantID)
{
    constantIDManager.Unregister(constantID);
}

void StateHandler::Register(Ref<VaraZirizev> varaZirizev)
{
    // There is one active instance, and the latest to register replaces the one before it.
    activeVaraZirizev = varaZirizev;
}

void StateHandler::Unregister(Ref<VaraZirizev> varaZirizev)
{
    // Clears the slot only if it still holds the caller. If scene B's instance registers before
    // scene A's unregisters, the slot already holds B and A's departure must not empty it, or
    // `CanRun` would stop the game.
    if (activeVaraZirizev == varaZirizev)
        activeVaraZirizev = {};
}

// Brings up the long-lived subsystems, each step skipped if its subsystem is absent. Keep the
// order: later steps may read what earlier ones set up.
void StateHandler::Initialise(bool rebuildMenus)
{
    RegisterInitialConstantIDs();
    // A pause may have left the scale at 0, and a fresh start must not begin frozen.
    Time::SetScale(1);
    Engine::KeepAcrossScenes(GetGameObject());
    if (const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger())
        sceneChanger->OnInitPersistentEngine();
    if (const Ref<RuntimeInventory> runtimeInventory = VaraZirizev::GetRuntimeInventory())
        runtimeInventory->OnInitPersistentEngine();
    if (const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem())
        saveSystem->SetInitialPlayerID();
    const Ref<RuntimeLanguages> runtimeLanguages = VaraZirizev::GetRuntimeLanguages();
    if (runtimeLanguages)
        runtimeLanguages->OnInitPersistentEngine();
    // Set up in two stages: the values are taken over from the manager here, before options and
    // level storage start, and `OnInitPersistentEngine` follows only after both.
    const Ref<RuntimeVariables> runtimeVariables = VaraZirizev::GetRuntimeVariables();
    if (runtimeVariables)
        runtimeVariables->TransferFromManager();
    if (const Ref<Options> options = VaraZirizev::GetOptions())
        options->OnInitPersistentEngine();
    if (const Ref<LevelStorage> levelStorage = VaraZirizev::GetLevelStorage())
        levelStorage->OnInitPersistentEngine();
    if (runtimeVariables)
        runtimeVariables->OnInitPersistentEngine();
    if (const Ref<RuntimeDocuments> runtimeDocuments = VaraZirizev::GetRuntimeDocuments())
        runtimeDocuments->OnInitPersistentEngine();
    if (const Ref<RuntimeObjectives> runtimeObjectives = VaraZirizev::GetRuntimeObjectives())
        runtimeObjectives->OnInitPersistentEngine();
    const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
    // With `rebuildMenus` false the existing menus are kept, but they are still recalculated
    // below.
    if (rebuildMenus && playerMenus)
        playerMenus->OnInitPersistentEngine();
    if (playerMenus)
        playerMenus->RecalculateAll();
}

// Picks up the objects that already exist when the handler starts. Others come in through
// `Register`.
void StateHandler::RegisterInitialConstantIDs()
{
    for (const Ref<ConstantID>& constantID : Engine::FindObjectsOfType<ConstantID>())
        constantIDManager.Register(constantID);
}

// Does the one-time start of a game and returns true only if a starting action list was run. False
// can mean either that it ran before or that there is no list, and in the second case the inputs
// and audio have still been prepared.
bool StateHandler::PlayGlobalOnStart()
{
    if (runAtLeastOnce)
        return false;
    // Set before the work below, so a call that comes back here from the starting action list
    // returns at once.
    runAtLeastOnce = true;

    ActiveInput::Upgrade();
    if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager())
        for (ActiveInput& activeInput : settings->activeInputs)
            activeInput.SetDefaultState();
    // Releases audio that an earlier pause may have left held, unless the game is starting paused.
    if (GetGameState() != GameState::Paused)
        Engine::Audio::SetPause(false);

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !settings->actionListOnStart)
        return false;
    AdvGame::RunActionListAsset(settings->actionListOnStart, -1, 0);
    return true;
}

// Arms `PlayGlobalOnStart` again, so its next call does the full start once more.
void StateHandler::CanGlobalOnStart()
{
    runAtLeastOnce = false;
}

void StateHandler::IgnoreNavMeshCollisions()
{
    // The scene is searched once and the result shared among all meshes, as a search for each
    // would repeat the costly part. The vector dies with this call, so a mesh must not keep the
    // pointer it is given.
    const std::vector<Ref<Engine::Collider>> colliders = Engine::FindObjectsOfType<Engine::Collider>();
    for (Ref<NavMeshBase> navMesh : navMeshes)
        if (navMesh)
            navMesh->IgnoreNavMeshCollisions(&colliders);
}

void StateHandler::UpdateAllMaxVolumes()
{
    for (Ref<Sound> sound : sounds)
        sound->SetMaxVolume();
}

// Created on first request and then reused. Code that only wants to know whether music exists
// should test `music`, as `SaveMainData` does, because calling this makes one.
Ref<Music> StateHandler::GetMusicEngine()
{
    if (!music)
        music = MakeSoundtrackEngine<Music>("_Music");
    return music;
}

Ref<Ambience> StateHandler::GetAmbienceEngine()
{
    if (!ambience)
        ambience = MakeSoundtrackEngine<Ambience>("_Ambience");
    return ambience;
}

// Fills in a copy and returns it, so the caller has to use the result. Music and ambience likewise
// hand back a changed copy, whereas the objectives write into `mainData` directly.
MainData StateHandler::SaveMainData(MainData mainData)
{
    mainData.cursorIsOff = cursorIsOff;
    mainData.inputIsOff = inputIsOff;
    mainData.interactionIsOff = interactionIsOff;
    mainData.menuIsOff = menuIsOff;
    mainData.movementIsOff = movementIsOff;
    mainData.cameraIsOff = cameraIsOff;
    mainData.triggerIsOff = triggerIsOff;
    mainData.playerIsOff = playerIsOff;
    // Tested by field and not through `GetMusicEngine`, so that saving creates no soundtrack
    // object.
    if (music)
        mainData = music->SaveMainData(mainData);
    if (ambience)
        mainData = ambience->SaveMainData(mainData);
    if (const Ref<RuntimeObjectives> runtimeObjectives = VaraZirizev::GetRuntimeObjectives())
        runtimeObjectives->SaveGlobalObjectives(mainData);
    return mainData;
}

void StateHandler::LoadMainData(const MainData& mainData)
{
    // The flags are written directly and not through the setters, so loading triggers none of
    // their side effects, such as deselecting a hotspot.
    cursorIsOff = mainData.cursorIsOff;
    inputIsOff = mainData.inputIsOff;
    interactionIsOff = mainData.interactionIsOff;
    menuIsOff = mainData.menuIsOff;
    movementIsOff = mainData.movementIsOff;
    cameraIsOff = mainData.cameraIsOff;
    triggerIsOff = mainData.triggerIsOff;
    playerIsOff = mainData.playerIsOff;
    // Loading creates the engines if need be, unlike saving, so that a stored soundtrack has
    // something to play it even when no music has been requested yet.
    if (const Ref<Music> musicEngine = GetMusicEngine())
        musicEngine->LoadMainData(mainData);
    if (const Ref<Ambience> ambienceEngine = GetAmbienceEngine())
        ambienceEngine->LoadMainData(mainData);
    if (const Ref<RuntimeObjectives> runtimeObjectives = VaraZirizev::GetRuntimeObjectives())
        runtimeObjectives->AssignGlobalObjectives(mainData);
}

void StateHandler::OnEnable()
{
    Listen(EventManager::OnEnterGameState, &StateHandler::OnEnterGameState);
    Listen(EventManager::OnInitialiseScene, &StateHandler::OnInitialiseScene);
    Listen(EventManager::OnAddSubScene, &StateHandler::OnAddSubScene);
}

// Entering a pause stops audio and time; entering any other state undoes that. The two are
// restored separately, because time may have been set going by other code while audio is still
// held.
void StateHandler::OnEnterGameState(GameState state)
{
    if (state == GameState::Paused)
    {
        // The first frame's clock has not moved yet, and a pause there would hold the scene before it started.
        if (Time::Elapsed() > 0)
        {
            Engine::Audio::SetPause(true);
            Time::SetScale(0);
        }
        return;
    }

    // Audio is let go whenever the pause ends, also when a restart already set the time scale back.
    if (previousUpdateState == GameState::Paused)
        Engine::Audio::SetPause(false);
    // A running clock means there is no freeze to undo, and returning here leaves a scale chosen
    // elsewhere untouched.
    if (Time::Scale() > 0)
        return;
    // Reached with time at 0, also when the state being left was not `Paused`, so audio is
    // released here as well.
    Engine::Audio::SetPause(false);
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    // Goes back to the input system's own scale and not simply to 1: with `timeScale` at 0.5, slow
    // motion resumes at 0.5 after the pause.
    Time::SetScale(playerInput ? playerInput->timeScale : 1);
}

void StateHandler::OnInitialiseScene()
{
    // A scripted cutscene does not carry over into a new scene, where it would hold the state at
    // `Cutscene`.
    inScriptedCutscene = false;
}

void StateHandler::OnAddSubScene(Ref<SubScene>)
{
    // The added scene may bring colliders that the meshes registered earlier have not seen, so all
    // meshes go through the full list again.
    IgnoreNavMeshCollisions();
}

bool StateHandler::SkipsCharacter(const Char& character) const
{
    return playerIsOff && character.IsPlayer();
}

// One frame in order: input, dialog, cursor and hotspots, menus, interaction, triggers, menus
// again, dragging, movement, inventory, characters, cameras. Each step can use what the earlier
// ones produced, so moving one may make it work with the last frame's values.
void StateHandler::Update()
{
    if (!CanRun())
        return;

    // During a load only the loading menus are kept alive, since the scene's objects may be on
    // their way out.
    if (IsInLoadingScene() || SceneChangerIsLoading())
    {
        if (!menuIsOff)
            if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
                playerMenus->UpdateLoadingMenus();
        return;
    }

    if (!inputIsOff)
    {
        if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        {
            // Read before the general input update, and only while the state is `DialogOptions`.
            if (GetGameState() == GameState::DialogOptions)
                playerInput->DetectConversationInputs();
            playerInput->UpdateInput();
            playerInput->UpdateDirectInput(IsInGameplay());
        }
        // Quick-time events go on in cutscenes and conversations but stand still in a pause.
        if (GetGameState() != GameState::Paused)
            if (const Ref<PlayerQTE> playerQTE = VaraZirizev::GetPlayerQTE())
                playerQTE->UpdateQTE();
    }

    if (const Ref<Dialog> dialog = VaraZirizev::GetDialog())
        dialog->_Update();
    // Not tied to `interactionIsOff`, so the label stays current with the interaction system off.
    if (const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction())
        playerInteraction->UpdateInteractionLabel();

    if (!cursorIsOff)
    {
        if (const Ref<PlayerCursor> playerCursor = VaraZirizev::GetPlayerCursor())
            playerCursor->UpdateCursor();
        UpdateHotspots();
    }

    if (!menuIsOff)
        if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        {
            playerMenus->CheckForInput();
            // A tap is over in the frame it comes, so the menus see it at once.
            const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
            const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
            // With touch input, `UpdateAllMenus` therefore runs twice in such a frame, here and
            // after the triggers, and has to tolerate that.
            if (settings && settings->IsTouchScreen() && playerInput &&
                playerInput->GetMouseState() != MouseState::Normal)
                playerMenus->UpdateAllMenus();
        }

    if (!interactionIsOff)
    {
        if (const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction())
            playerInteraction->UpdateInteraction();
        for (Ref<Highlight> highlight : highlights)
            highlight->_Update();
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        if (settings && settings->hotspotDetection == HotspotDetection::MouseOver &&
            settings->scaleHighlightWithMouseProximity)
        {
            // Asked once for the whole loop, since each call goes through several subsystems.
            // Outside gameplay the hotspots are still called, with false, so they can drop their
            // proximity effect.
            const bool isGameplay = IsInGameplay();
            for (Ref<Hotspot> hotspot : hotspots)
                hotspot->SetProximity(isGameplay);
        }
    }

    if (!triggerIsOff)
        for (Ref<Ovix_Trigger> trigger : triggers)
            trigger->_Update();

    // Comes after interaction and triggers, so the menus reflect what those did in this frame.
    if (!menuIsOff)
        if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
            playerMenus->UpdateAllMenus();

    for (Ref<DragBase> dragBase : dragBases)
        dragBase->UpdateMovement();

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Movement needs all of this: its switch on, gameplay running, settings present and a method
    // other than `None`.
    if (!movementIsOff && IsInGameplay() && settings && settings->movementMethod != MovementMethod::None)
        if (const Ref<PlayerMovement> playerMovement = VaraZirizev::GetPlayerMovement())
            playerMovement->UpdatePlayerMovement();

    if (!interactionIsOff)
    {
        if (const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction())
            playerInteraction->UpdateInventory();
    }

    for (Ref<LimitVisibility> limitVisibility : limitVisibilities)
        limitVisibility->_Update();
    for (Ref<Sound> sound : sounds)
        sound->_Update();
    // Follows `UpdatePlayerMovement`, so the player character can act on this frame's movement
    // input without a frame's delay.
    for (Ref<Char> character : characters)
        if (!SkipsCharacter(*character))
            character->_Update();

    // Comes after the characters, so a camera that follows one works from its new position.
    if (!cameraIsOff)
        for (Ref<_Camera> camera : cameras)
            camera->_Update();
}

// Serves three independent features in one pass over the hotspots: hiding the unhandled ones,
// icons, and distance from the player. With the default settings all three are off, and it returns
// before the loop.
void StateHandler::UpdateHotspots()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return;

    // Read once for the whole loop.
    const bool hideUnhandled = settings->interactionMethod == Ovix_InteractionMethod::ChooseInteractionThenHotspot &&
                               settings->hideUnhandledHotspots;
    const bool showIcons = settings->hotspotIconDisplay != HotspotIconDisplay::Never;
    const bool proximity = settings->hotspotDetection == HotspotDetection::PlayerVicinity &&
                           settings->placeDistantHotspotsOnSeparateLayer && VaraZirizev::GetPlayer();
    if (!hideUnhandled && !showIcons && !proximity)
        return;

    const bool inWorldSpace = settings->hotspotDrawing == ScreenWorld::WorldSpace;
    const Ref<Player> player = VaraZirizev::GetPlayer();
    const Ref<DetectHotspots> detector = player ? player->hotspotDetector : Ref<DetectHotspots>{};
    for (Ref<Hotspot> hotspot : hotspots)
    {
        // A false result marks the hotspot as hidden, so its icon and proximity work is skipped.
        if (hideUnhandled && !hotspot->UpdateUnhandledVisibility())
            continue;
        if (showIcons)
        {
            hotspot->UpdateIcon();
            // Only world-space icons are drawn here; screen-space ones wait for `UpdateGui`.
            if (inWorldSpace)
                hotspot->DrawHotspotIcon(true);
        }
        if (proximity)
            hotspot->UpdateProximity(detector);
    }
}

// Finishes the frame once everything has moved: characters, then the main camera, then parallax,
// which comes after the camera so that it can use its final place. The state check stands last so
// that it sees the result of all of it.
void StateHandler::LateUpdate()
{
    if (!CanRun() || IsInLoadingScene())
        return;

    for (Ref<Char> character : characters)
        if (!SkipsCharacter(*character))
            character->_LateUpdate();
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
    {
        if (!cameraIsOff)
            mainCamera->_LateUpdate();
        else if (mainCamera->overlayFrames > 0)
            // Counted down here while the camera is off, or a black-out would hold the game in Cutscene.
            --mainCamera->overlayFrames;
    }
    for (Ref<Parallax2D> parallax : parallaxes)
        parallax->UpdateOffset();
    for (Ref<SortingMap> sortingMap : sortingMaps)
        sortingMap->UpdateSimilarFollowers();
    if (const Ref<Dialog> dialog = VaraZirizev::GetDialog())
        dialog->_LateUpdate();

    // Compared once a frame, so a state that changes and returns in between goes unannounced:
    // `Normal` to `Cutscene` and back before this line raises no event.
    const GameState state = GetGameState();
    if (state != previousUpdateState)
    {
        if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
            eventManager->Call_OnChangeGameState(previousUpdateState, state);
        // Stored after the event, so a handler running during the call still finds the old state
        // here. `OnEnterGameState` uses that to tell that a pause is ending; storing it earlier
        // would break that test.
        previousUpdateState = state;
    }
}

// Characters, dragged objects and input take their fixed step here. Of the system switches, only
// `playerIsOff` has a say, through `SkipsCharacter`.
void StateHandler::FixedUpdate()
{
    if (!CanRun() || IsInLoadingScene())
        return;

    for (Ref<Char> character : characters)
        if (!SkipsCharacter(*character))
            character->_FixedUpdate();
    for (Ref<DragBase> dragBase : dragBases)
        dragBase->_FixedUpdate();
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        playerInput->_FixedUpdate();
}

// The order of calls is the order of drawing: the borders go over the scene's interface, and the
// debug window goes over everything.
void StateHandler::OnGUI()
{
    if (!CanRun())
        return;
    if (IsInLoadingScene() || SceneChangerIsLoading())
        UpdateGuiWhileLoading();
    else
        UpdateGui();

    if (!cameraIsOff)
        if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
            mainCamera->DrawBorders();
    StatusBox::DrawDebugWindow();
}

void StateHandler::UpdateGuiWhileLoading()
{
    // Drawn before the menus, so they stay visible on top of the fade while a scene loads;
    // `UpdateGui` does the reverse. In the loading scene itself no fade is drawn.
    if (!cameraIsOff && !IsInLoadingScene())
        if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
            mainCamera->DrawCameraFade();
    if (!menuIsOff)
        if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        {
            if (IsInLoadingScene())
                playerMenus->DrawLoadingMenus();
            else
                playerMenus->DrawMenus();
        }
}

void StateHandler::UpdateGui()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    // A save's screenshot shows the scene without the icons over it.
    if (!cursorIsOff && !(saveSystem && saveSystem->IsTakingSaveScreenshot()))
    {
        if (settings && settings->hotspotIconDisplay != HotspotIconDisplay::Never &&
            settings->hotspotDrawing == ScreenWorld::ScreenSpace)
        {
            for (Ref<Hotspot> hotspot : hotspots)
                hotspot->DrawHotspotIcon(false);
        }
        // Hotspot icons may show in any state, but grab icons only where the player could act on
        // them.
        if (IsInGameplay())
            for (Ref<DragBase> dragBase : dragBases)
                dragBase->DrawGrabIcon();
    }

    if (!inputIsOff)
    {
        if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        {
            // The number choices of a conversation are read in the GUI pass, apart from the inputs
            // that `Update` reads through `DetectConversationInputs`.
            if (GetGameState() == GameState::DialogOptions)
                playerInput->DetectConversationNumerics();
            playerInput->DrawDragLine();
        }
        for (Ref<ArrowPrompt> arrowPrompt : arrowPrompts)
            arrowPrompt->DrawArrows();
    }

    if (!menuIsOff)
        if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
            playerMenus->DrawMenus();
    if (!cursorIsOff)
    {
        const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
        // A cursor with any other rendering mode is not drawn from here.
        if (const Ref<PlayerCursor> playerCursor = VaraZirizev::GetPlayerCursor();
            playerCursor && cursors && cursors->cursorRendering == CursorRendering::Software)
            playerCursor->DrawCursor();
    }
    // Last in this method, so the fade covers the icons, menus and software cursor alike.
    if (!cameraIsOff)
        if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
            mainCamera->DrawCameraFade();
}

// Describes no fields. The switches that must outlast a session travel through `SaveMainData` and
// `LoadMainData` instead, so a new one has to be added to both.
void StateHandler::Describe(TypeBuilder<StateHandler>&) {}
ENGINE_REGISTER(StateHandler);

} // namespace Ovix
