// The save system's reading of a slot: finding it, reading the whole text before anything changes, and restoring
// the game at the next scene start or at once.

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/audio/Sound.h"
#include "framework/audio/SoundType.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Player.h"
#include "framework/core/AssetLoader.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "framework/interface/ActiveInput.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/LevelStorage.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"
#include "framework/save/iSaveFileHandler.h"

#include <algorithm>

namespace Ovix
{

namespace
{

// Does nothing when there is no event manager. The file goes only with the Before event here;
// failures and After pass none, so a listener has to accept null.
void RaiseLoad(FileAccessState state, int saveID, std::shared_ptr<SaveFile> saveFile = {})
{
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnLoad(state, saveID, std::move(saveFile));
}

// The pointer is borrowed from `data` and lasts only as long as that record does. With duplicate
// IDs the first record wins; null entries are skipped.
const PlayerData* RecordOf(const SaveData& data, int playerID)
{
    for (const std::shared_ptr<PlayerData>& record : data.playerData)
        if (record && record->playerID == playerID)
            return record.get();
    return nullptr;
}

/// Why a scene change to that index cannot start now; empty when it can.
std::string SceneChangeFault(int sceneIndex, bool forceReload)
{
    // The index is tested before the scene changer is asked about it. In a build of 5 scenes, 0 to
    // 4 go on to CanChangeScene, while -1 and 5 end with a message.
    const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
    if (!sceneChanger)
        return "there is no scene changer";
    if (sceneIndex < 0 || sceneIndex >= Engine::Scenes::CountInBuild())
        return "its scene " + std::to_string(sceneIndex) + " is not among the scenes of this game";
    if (!sceneChanger->CanChangeScene(sceneIndex, forceReload))
        return "the scene cannot change now";
    return {};
}

/// Effects that play once are the old scene's; music and loops carry on.
void StopOneShotSounds()
{
    // A sound without an audio source is passed over, since its loop flag could not be read.
    for (const Ref<Sound>& sound : Engine::FindObjectsOfType<Sound>())
        if (sound->_audioSource && sound->soundType != SoundType::Music && !sound->_audioSource->loop)
            sound->Stop();
}

} // namespace

namespace
{

/// The open scene as it was stored, then the input's and the scene's on-load steps.
void RestoreSceneAndRunOnLoad()
{
    // The stored scene comes back first, so the on-load steps of the input and the scene settings
    // act on the restored objects. Each of the three is skipped when absent.
    if (const Ref<LevelStorage> levelStorage = VaraZirizev::GetLevelStorage())
        levelStorage->ReturnCurrentLevelData();
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        playerInput->OnLoad();
    if (const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings())
        sceneSettings->OnLoad();
}

} // namespace

// The common end of a failed load. An empty reason means that the caller has already logged its
// own warning; the event is raised either way. The selection is put back to everything, so that a
// partial choice meant for this load does not carry over to the next one.
void SaveSystem::LoadFailed(int saveID, std::string_view reason)
{
    if (!reason.empty())
        OvixDebug::LogWarning("Cannot load save file " + std::to_string(saveID) + ": " + std::string(reason));
    activeSelectiveLoad = SelectiveLoad();
    RaiseLoad(FileAccessState::Fail, saveID);
}

// The slot position, 0 here, is ignored because the ID is used.
void SaveSystem::LoadGame(int saveID)
{
    LoadGame(0, saveID, true);
}

void SaveSystem::LoadGame(int elementSlot, int saveID, bool useSaveID)
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    if (!saveSystem)
        return;
    const std::vector<SaveFile>& found = saveSystem->foundSaveFiles;
    // A position counts along the found slots in display order and is not an ID: with found IDs 0,
    // 3 and 7, position 2 gives ID 7.
    if (!useSaveID)
    {
        if (elementSlot < 0 || elementSlot >= static_cast<int>(found.size()))
            OvixDebug::LogWarning("Can't select save slot " + std::to_string(elementSlot) + " because only " +
                                  std::to_string(found.size()) + " have been found!");
        else
            saveID = found[static_cast<std::size_t>(elementSlot)].saveID;
    }
    if (const std::optional<SaveFile> slot = saveSystem->GetSaveFile(saveID))
    {
        saveSystem->LoadSaveGame(slot);
        return;
    }
    // The found list starts at ID 0, so a negative ID given on purpose is looked up in the storage
    // itself, for the active profile.
    if (saveID < 0 && useSaveID)
    {
        if (const std::optional<SaveFile> slot = SaveFileHandler().GetSaveFile(saveID, Options::GetActiveProfileID()))
        {
            saveSystem->LoadSaveGame(slot);
            return;
        }
    }
    // The warning is logged here, so LoadFailed gets an empty reason and only resets the selection
    // and raises the fail event.
    OvixDebug::LogWarning("Could not load game: file with ID " + std::to_string(saveID) + " does not exist.");
    saveSystem->LoadFailed(saveID, {});
}

void SaveSystem::LoadAutoSave()
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    if (!saveSystem)
        return;
    if (DoesSaveExist(0))
    {
        LoadGame(0);
        return;
    }
    OvixDebug::LogWarning("Could not load autosave - file does not exist.");
    saveSystem->LoadFailed(0, {});
}

// Loads the slot that the options remember as last saved. Missing options count as -1, which
// fails; 0 passes, so the autosave can be continued too.
void SaveSystem::ContinueGame()
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    if (!saveSystem)
        return;
    const Ref<Options> options = VaraZirizev::GetOptions();
    const int lastSaveID = options && options->optionsData ? options->optionsData->lastSaveID : -1;
    if (lastSaveID >= 0)
    {
        LoadGame(lastSaveID);
        return;
    }
    saveSystem->LoadFailed(lastSaveID, "no game has been saved to continue");
}

void SaveSystem::LoadSaveGame(const std::optional<SaveFile>& saveFile)
{
    if (!saveFile)
        return;
    // The request has to be set before the text is handed on, because ReceiveDataToLoad drops a
    // reply that matches no pending request.
    requestedLoad = saveFile;
    ReceiveDataToLoad(saveFile, SaveFileHandler().Load(*saveFile, true));
}

void SaveSystem::ReceiveDataToLoad(const std::optional<SaveFile>& saveFile, std::string_view dataString)
{
    // Slot and profile must both match: a reply for slot 3 of profile 1 does not answer a request
    // for slot 3 of profile 0.
    if (!saveFile || !requestedLoad || saveFile->saveID != requestedLoad->saveID ||
        saveFile->profileID != requestedLoad->profileID)
        return;
    // A request takes one reply. A second reply for the same slot finds nothing pending and is
    // ignored.
    requestedLoad.reset();
    const int saveID = saveFile->saveID;
    // A fault of the text names its file, so that the player or a tester can find what is damaged.
    const auto inFile = [&](const std::string& fault) {
        return saveFile->fileName.empty() ? fault : saveFile->fileName + ": " + fault;
    };
    if (dataString.empty())
    {
        LoadFailed(saveID, inFile("the file is empty or cannot be read"));
        return;
    }

    // Both parts are read whole before the running game is touched.
    std::string error;
    // `error` is captured by reference and read when the lambda runs, so the same lambda reports
    // whichever of the two extractions failed.
    const auto unreadable = [&] { return inFile(error); };
    std::optional<SaveData> loaded = ExtractMainData(dataString, &error);
    if (!loaded)
    {
        LoadFailed(saveID, unreadable());
        return;
    }
    std::optional<std::vector<SingleLevelData>> rooms = ExtractSceneData(dataString, &error);
    if (!rooms)
    {
        LoadFailed(saveID, unreadable());
        return;
    }
    // Empty entries go before the records become the running game's.
    std::erase(loaded->playerData, nullptr);

    // Without a record for the current player the saved scene is -1, which the range check below
    // refuses if a scene change is needed.
    const PlayerData* record = RecordOf(*loaded, loaded->mainData.currentPlayerID);
    const int savedScene = record ? record->currentScene : -1;
    // An index alone can point to a different scene once the build's scene list has changed. If
    // the save says scene 3, "Cellar", and scene 3 is now "Attic", the load fails here instead of
    // opening the wrong scene. A record without a scene name skips this test.
    if (record && savedScene >= 0 && !record->currentSceneName.empty() &&
        Engine::Scenes::NameInBuild(savedScene) != record->currentSceneName)
    {
        LoadFailed(saveID,
                   inFile("it was saved in the scene \"" + record->currentSceneName + "\", which this game lacks"));
        return;
    }
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const bool reload = settings && settings->reloadSceneWhenLoading;
    // The reload setting forces a change even into the scene that is already open, and whatever
    // the selection says. Otherwise a save from scene 4 loaded while scene 2 is open changes scene
    // when loadScene is on; when it is off, the save is restored into scene 2.
    const bool changeScene =
        reload || (savedScene != SceneChanger::CurrentSceneIndex() && activeSelectiveLoad.loadScene);
    if (changeScene)
    {
        if (savedScene < 0 || savedScene >= Engine::Scenes::CountInBuild())
        {
            LoadFailed(saveID,
                       inFile("its scene " + std::to_string(savedScene) + " is not among the scenes of this game"));
            return;
        }
        // Asked while the old game is still intact, so that a refusal costs the player nothing.
        if (const std::string fault = SceneChangeFault(savedScene, reload); !fault.empty())
        {
            LoadFailed(saveID, fault);
            return;
        }
    }

    // The checks are done and the running game changes from here on. The event goes first, so its
    // listeners still see the old records in saveData. They get their own copy of the slot.
    RaiseLoad(FileAccessState::Before, saveID, std::make_shared<SaveFile>(*saveFile));
    saveData = std::move(*loaded);
    const Ref<LevelStorage> levelStorage = VaraZirizev::GetLevelStorage();
    // With loadSceneObjects off, the level storage keeps the scene records of the game that was
    // running.
    if (activeSelectiveLoad.loadSceneObjects && levelStorage)
        levelStorage->allLevelData = std::move(*rooms);
    KillActionLists();

    if (changeScene)
    {
        if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera(); reload && mainCamera)
            mainCamera->FadeOut(0, true, CameraFadePauseBehaviour::Cancel);
        // Set before the change begins, because InitAfterLoad reads it at the next scene start to
        // know that it has to restore. The restore itself happens there, not here.
        SetLoadingGame(LoadingGame::InNewScene);
        if (!VaraZirizev::GetSceneChanger()->ChangeScene(savedScene, false, reload, false))
        {
            // Checked above, so this is no more than a guard: a save must never wait for a change that never came.
            _loadingGame = LoadingGame::No;
            LoadFailed(saveID, "the scene change was refused");
        }
        return;
    }
    if (settings && settings->playerSwitching == PlayerSwitching::Allow)
        VaraZirizev::PreparePlayer();
    // No scene start follows a load into the open scene, so the after-load step is called
    // directly. The kind must be set first, since InitAfterLoad chooses its branch by it.
    SetLoadingGame(LoadingGame::InSameScene);
    StopOneShotSounds();
    InitAfterLoad();
}

// Works on a copy of the kind, so a request made by an event or a list while this runs does not
// alter the branch taken or the value returned.
LoadingGame SaveSystem::InitAfterLoad()
{
    const LoadingGame kind = _loadingGame;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // A loading scene only lies on the way. Returning with _loadingGame untouched leaves the
    // restore to the scene that follows it.
    if (settings && settings->IsInLoadingScene())
        return kind;
    // Taken before the first event, so that requests made by its listeners count as new. If the
    // count is 4 here and a start cutscene loads a game in another scene, SetLoadingGame makes it
    // 5; the test at the end then fails and the new InNewScene stays for the next scene start.
    const int request = loadingRequest;

    const Ref<EventManager> eventManager = VaraZirizev::GetEventManager();
    if (eventManager)
        eventManager->Call_OnInitialiseScene();
    const std::shared_ptr<PlayerData> record = GetPlayerData(CurrentPlayerID());
    const Ref<LevelStorage> levelStorage = VaraZirizev::GetLevelStorage();
    const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();

    switch (kind)
    {
    // Both kinds of load restore alike. ReturnMainData reads the selection, so it is reset only
    // afterwards, yet before the After event, so that a listener which sets a selection for
    // another load keeps it. The event carries -1 in place of the slot's ID.
    case LoadingGame::InSameScene:
    case LoadingGame::InNewScene:
        ReturnMainData();
        RestoreSceneAndRunOnLoad();
        activeSelectiveLoad = SelectiveLoad();
        RaiseLoad(FileAccessState::After, -1);
        break;
    // An ordinary scene start. The stored scene is returned before the start cutscene plays, so
    // the cutscene acts on the scene as the player left it. The load and switch branches do not
    // play it.
    case LoadingGame::No:
        if (record)
            record->UpdateCurrentAndShiftPrevious(SceneChanger::CurrentSceneIndex());
        if (levelStorage)
            levelStorage->ReturnCurrentLevelData();
        if (sceneSettings)
        {
            sceneSettings->AssignPlayerStart();
            sceneSettings->PlayStartCutscene();
        }
        break;
    // The records are already in memory, so the main record is not restored again. Camera and
    // scene data come from the new player's record, and no load event is raised.
    case LoadingGame::JustSwitchingPlayer:
        if (record)
        {
            ReturnCameraData(*record, true);
            if (const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger())
                sceneChanger->LoadPlayerData(*record, true);
        }
        RestoreSceneAndRunOnLoad();
        PlayerMenus::ResetInventoryBoxes();
        break;
    }

    AssetLoader::UnloadAssets();
    if (eventManager)
        eventManager->Call_OnAfterChangeScene(kind);
    // A load or player switch that the lists above began is the next scene start's to finish.
    if (loadingRequest == request)
        _loadingGame = LoadingGame::No;
    // Gives the kind handled here, as _loadingGame has normally been set back to No by now.
    return kind;
}

// Hands the main record and the current player's record to the systems that own each part, as far
// as the selection allows. It restores either with all its required systems present or not at all,
// and the checks come first so that nothing is left half restored.
void SaveSystem::ReturnMainData()
{
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Ref<RuntimeInventory> runtimeInventory = VaraZirizev::GetRuntimeInventory();
    const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    if (!playerInput)
        OvixDebug::LogWarning("Load failed - no PlayerInput found.");
    if (!runtimeInventory)
        OvixDebug::LogWarning("Load failed - no RuntimeInventory found.");
    if (!sceneChanger)
        OvixDebug::LogWarning("Load failed - no SceneChanger found.");
    if (!settings)
        OvixDebug::LogWarning("Load failed - no Settings Manager found.");
    if (!playerInput || !runtimeInventory || !sceneChanger || !settings || !stateHandler)
        return;

    const MainData& mainData = saveData.mainData;
    const std::shared_ptr<PlayerData> record = GetPlayerData(CurrentPlayerID());
    // The players are spawned before the current one is fetched. The record then takes its
    // temporary position into account before ReturnPlayerData applies it; the other way round, the
    // player would be given the old values.
    if (activeSelectiveLoad.loadPlayer)
    {
        SpawnAllPlayers();
        if (record)
        {
            const Ref<Player> player = VaraZirizev::GetPlayer();
            record->UpdateFromTempPosition(player);
            ReturnPlayerData(*record, player);
        }
    }
    // The camera follows the scene objects' switch, not the player's.
    if (activeSelectiveLoad.loadSceneObjects && record)
        ReturnCameraData(*record, true);

    // The state handler, the action lists and the inputs are restored whatever the selection says.
    stateHandler->LoadMainData(mainData);
    if (const Ref<ActionListAssetManager> assetManager = VaraZirizev::GetActionListAssetManager())
        assetManager->LoadData(mainData.activeAssetLists);
    // The number comes from the save text, so it is checked before the cast; one outside the range
    // leaves the present method in place. This relies on PointAndClick staying the first
    // enumerator and StraightToCursor the last.
    if (mainData.movementMethod >= static_cast<int>(MovementMethod::PointAndClick) &&
        mainData.movementMethod <= static_cast<int>(MovementMethod::StraightToCursor))
        settings->movementMethod = static_cast<MovementMethod>(mainData.movementMethod);
    ActiveInput::LoadSaveData(mainData.activeInputsData);

    // Sub-scenes depend on both switches: loadSubScenes has no effect while loadScene is off.
    if (activeSelectiveLoad.loadScene && record)
        sceneChanger->LoadPlayerData(*record, activeSelectiveLoad.loadSubScenes);

    runtimeInventory->RemoveRecipes();
    // One switch covers inventory, documents and objectives. The items are read from the player's
    // record, and the main record's inventory part is applied once they are in place.
    if (activeSelectiveLoad.loadInventory && record)
    {
        runtimeInventory->AssignPlayerInventory(InvCollection::LoadData(record->inventoryData));
        if (const Ref<RuntimeDocuments> runtimeDocuments = VaraZirizev::GetRuntimeDocuments())
            runtimeDocuments->AssignPlayerDocuments(*record);
        if (const Ref<RuntimeObjectives> runtimeObjectives = VaraZirizev::GetRuntimeObjectives())
            runtimeObjectives->AssignPlayerObjectives(*record);
        runtimeInventory->LoadMainData(mainData);
    }
    playerInput->LoadMainData(mainData);

    // With this switch off, the global variables keep the values of the running game.
    if (activeSelectiveLoad.loadVariables)
        if (const Ref<RuntimeVariables> runtimeVariables = VaraZirizev::GetRuntimeVariables())
            runtimeVariables->LoadMainData(mainData);

    // From here to the end nothing depends on the selection. The menus, languages and level
    // storage are optional and are skipped when absent.
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        playerMenus->LoadMainData(mainData);
    if (const Ref<RuntimeLanguages> runtimeLanguages = VaraZirizev::GetRuntimeLanguages())
        runtimeLanguages->LoadMainData(mainData);
    sceneChanger->LoadMainData(mainData);
    if (const Ref<LevelStorage> levelStorage = VaraZirizev::GetLevelStorage())
        levelStorage->LoadPersistentData(mainData);
}

} // namespace Ovix
