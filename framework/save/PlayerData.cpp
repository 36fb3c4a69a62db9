/*
 * Moves a player's saved record between scenes and start markers, and spawns or removes the player
 * to match. A move into the open scene takes the marker's place, facing and camera at once; a move
 * into another scene only notes the method and marker ID, which UpdateFromTempPosition resolves
 * later. The scene numbers, position, camera ID and pending start must therefore change together.
 * UpdatePresenceInScene reads the resulting scene number, so it has to run after the position
 * update.
 */
#include "framework/save/PlayerData.h"

#include "engine/scene/Scenes.h"
#include "framework/camera/_Camera.h"
#include "framework/characters/Player.h"
#include "framework/characters/PlayerPrefab.h"
#include "framework/characters/PlayerStart.h"
#include "framework/core/ConstantID.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"

namespace Ovix
{

namespace
{

int OpenSceneIndex()
{
    const Ref<Engine::Scene> active = Engine::Scenes::Active();
    // Gives -1 without an active scene, the same value the record uses for no scene.
    return active ? active->BuildIndex() : -1;
}

bool IsCurrentPlayer(int playerID)
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    return saveSystem && saveSystem->CurrentPlayerID() == playerID;
}

/// The scene's start for that player by the method; EnteredHere takes the start with that constant ID.
Ref<PlayerStart> FindStart(TeleportPlayerStartMethod method, int playerID, int playerStartID, Ref<Engine::Scene> scene)
{
    const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
    switch (method)
    {
    case TeleportPlayerStartMethod::SceneDefault: return sceneSettings ? sceneSettings->defaultPlayerStart : nullptr;
    case TeleportPlayerStartMethod::BasedOnPrevious:
        return sceneSettings ? sceneSettings->GetPlayerStart(playerID) : nullptr;
    case TeleportPlayerStartMethod::EnteredHere:
        // Zero and negative IDs find nothing, so the pending marker -1 is never looked up as a
        // constant ID.
        return playerStartID > 0 ? ConstantID::GetComponent<PlayerStart>(playerStartID, scene, true) : nullptr;
    }
    // Reached only with a value outside the three enumerators.
    return {};
}

} // namespace

Quaternion PlayerData::PlayerRotation() const
{
    return Math::AngleAxis(playerRotY, Vector3(0, 1, 0));
}

void PlayerData::UpdateCurrentAndShiftPrevious(int newSceneIndex)
{
    // Without this check, a move within the same scene would overwrite the previous scene with the
    // current one. With current 3 and previous 1, a call with 3 changes nothing, while a call with
    // 5 gives current 5 and previous 3.
    if (newSceneIndex == currentScene)
        return;
    previousScene = currentScene;
    currentScene = newSceneIndex;
}

void PlayerData::CopyPosition(const PlayerData& other)
{
    UpdateCurrentAndShiftPrevious(other.currentScene);
    // A start still waiting from an earlier move would otherwise replace the copied position when
    // UpdateFromTempPosition runs.
    tempPlayerStart = 0;
    playerLocX = other.playerLocX;
    playerLocY = other.playerLocY;
    playerLocZ = other.playerLocZ;
    playerRotY = other.playerRotY;
    // The other player's camera isn't taken over; 0 leaves this record without one.
    gameCamera = 0;
}

void PlayerData::ClearPathData()
{
    // Both the active and the last path are dropped along with the path's own nodes. The node
    // indices are left as they are.
    playerActivePath = 0;
    lastPlayerActivePath = 0;
    playerPathData.clear();
}

void PlayerData::UpdatePositionFromPlayerStart(Ref<PlayerStart> playerStart)
{
    // Returns before anything is touched, so a pending start survives when no marker was found.
    if (!playerStart)
        return;
    // The position is now settled, so nothing may remain pending.
    tempPlayerStart = 0;
    const Vector3 position = playerStart->Position();
    playerLocX = position.x;
    playerLocY = position.y;
    playerLocZ = position.z;
    // The marker's facing about the up axis, which a 2D scene carries in the z rotation.
    playerRotY = playerStart->ForwardAngle();
    // Cleared before the search so that both early returns below leave no camera, rather than the
    // ID of one used before the move.
    gameCamera = 0;

    // The marker's own camera comes first; the camera of the scene's default start is only a
    // fallback. If neither exists, the position and facing set above still stand.
    Ref<_Camera> camera = playerStart->cameraOnStart;
    if (!camera)
        if (const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
            sceneSettings && sceneSettings->defaultPlayerStart)
            camera = sceneSettings->defaultPlayerStart->cameraOnStart;
    if (!camera)
    {
        OvixDebug::LogWarning("Cannot set Player ID = " + std::to_string(playerID) +
                                  "'s active camera because PlayerStart " + playerStart->GetGameObject()->Name() +
                                  " has no Camera On Start with a ConstantID component.",
                              playerStart);
        return;
    }
    // The record holds cameras by constant ID, so a camera without that component can't be stored.
    const Ref<ConstantID> constantID = camera->GetComponent<ConstantID>();
    if (!constantID)
    {
        OvixDebug::LogWarning("Cannot set Player ID = " + std::to_string(playerID) + "'s active camera because " +
                                  camera->GetGameObject()->Name() + " has no ConstantID component.",
                              camera);
        return;
    }
    gameCamera = constantID->GetConstantID();
}

void PlayerData::UpdatePosition(int newSceneIndex, TeleportPlayerStartMethod method, int playerStartID)
{
    UpdateCurrentAndShiftPrevious(newSceneIndex);
    // A new move cancels an older request, whichever way this one ends.
    tempPlayerStart = 0;
    // Markers of a scene that isn't open can't be searched, so the choice is kept in the record.
    // The position and camera keep their old values until it is resolved.
    if (newSceneIndex != OpenSceneIndex())
    {
        tempTeleportPlayerStartMethod = method;
        // EnteredHere with ID 1204 stores 1204. The other methods need no ID and store -1, because
        // 0 would mean that nothing is waiting and UpdateFromTempPosition would skip the record.
        tempPlayerStart = method == TeleportPlayerStartMethod::EnteredHere ? playerStartID : -1;
        return;
    }
    const bool byID = method == TeleportPlayerStartMethod::EnteredHere && playerStartID != 0;
    // EnteredHere without an ID names no marker, so the search is skipped and the general warning
    // below is given.
    const Ref<PlayerStart> start = method == TeleportPlayerStartMethod::EnteredHere && !byID
                                       ? Ref<PlayerStart>()
                                       : FindStart(method, playerID, playerStartID, Engine::Scenes::Active());
    if (start)
    {
        UpdatePositionFromPlayerStart(start);
        return;
    }
    // Without a marker the scene numbers have already changed, but the position, facing and camera
    // remain those from before the call.
    if (byID)
        OvixDebug::LogWarning("Cannot find PlayerStart with Constant ID = " + std::to_string(playerStartID) +
                              " for Player ID = " + std::to_string(playerID) + " in the current scene.");
    else
        OvixDebug::LogWarning("Cannot find suitable PlayerStart for Player ID = " + std::to_string(playerID) +
                              " in the current scene");
}

void PlayerData::UpdatePosition(TeleportPlayerStartMethod method, Ref<PlayerStart> playerStart)
{
    UpdateCurrentAndShiftPrevious(OpenSceneIndex());
    tempPlayerStart = 0;
    // For EnteredHere the caller's marker is used directly. The other two methods ignore the ID
    // and scene arguments, so 0 and an empty reference are enough.
    const Ref<PlayerStart> start =
        method == TeleportPlayerStartMethod::EnteredHere ? playerStart : FindStart(method, playerID, 0, {});
    // A null marker changes nothing here and gives no warning.
    UpdatePositionFromPlayerStart(start);
}

void PlayerData::UpdateFromTempPosition(Ref<Player> sceneInstance)
{
    // Any other value, including -1, is a waiting request.
    if (tempPlayerStart == 0)
        return;
    Ref<Engine::Scene> scene = sceneInstance ? sceneInstance->GetGameObject()->GetScene() : Ref<Engine::Scene>();
    // A player kept across scenes stands in the open one.
    if (!scene || scene == Engine::Scenes::KeepAlive())
        scene = Engine::Scenes::Active();
    // The stored value doubles as the marker's constant ID, which matters only for EnteredHere. If
    // no marker turns up, the request stays pending and a later call can try again.
    const Ref<PlayerStart> start = FindStart(tempTeleportPlayerStartMethod, playerID, tempPlayerStart, scene);
    UpdatePositionFromPlayerStart(start);
}

void PlayerData::UpdatePresenceInScene()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // The entry is looked up by player ID; a player without one is neither spawned nor removed.
    const PlayerPrefab* entry = settings ? settings->GetPlayerPrefab(playerID) : nullptr;
    if (!entry)
        return;
    const int openScene = OpenSceneIndex();
    // The current player skips this branch and is spawned whatever scene its record names. Another
    // player recorded elsewhere belongs in a loaded sub-scene or has to leave.
    if (!IsCurrentPlayer(playerID) && currentScene != openScene)
    {
        // A sub-scene is a scene loaded beside the open one.
        if (const Ref<Engine::Scene> subScene = Engine::Scenes::FindLoaded(currentScene))
            entry->SpawnInScene(subScene);
        else
            entry->RemoveFromScene();
        return;
    }
    // Reached by the current player and by others whose recorded scene is the open one.
    entry->SpawnInScene(false);
}

void PlayerData::SpawnIfFollowingActive()
{
    // Only a player that isn't the current one, is recorded in another scene and follows the
    // player across scenes comes along.
    if (IsCurrentPlayer(playerID) || currentScene == OpenSceneIndex() || !followTargetIsPlayer || !followAcrossScenes)
        return;
    // The path belongs to the scene being left, so it is cleared before the record moves.
    ClearPathData();
    // Passing the open scene makes the marker search run at once instead of leaving a request. It
    // also sets the recorded scene to the open one, so UpdatePresenceInScene then spawns the
    // player there rather than removing it.
    UpdatePosition(OpenSceneIndex(), TeleportPlayerStartMethod::BasedOnPrevious, 0);
    UpdatePresenceInScene();
}

void PlayerData::Describe(TypeBuilder<PlayerData>& type)
{
    // The pending start and its method are listed at the end with the rest, so a move that is
    // still waiting is part of the described record.
    type.Field("playerID", &PlayerData::playerID)
        .Field("currentScene", &PlayerData::currentScene)
        .Field("currentSceneName", &PlayerData::currentSceneName)
        .Field("previousScene", &PlayerData::previousScene)
        .Field("previousSceneName", &PlayerData::previousSceneName)
        .Field("openSubScenes", &PlayerData::openSubScenes)
        .Field("playerLocX", &PlayerData::playerLocX)
        .Field("playerLocY", &PlayerData::playerLocY)
        .Field("playerLocZ", &PlayerData::playerLocZ)
        .Field("playerRotY", &PlayerData::playerRotY)
        .Field("playerWalkSpeed", &PlayerData::playerWalkSpeed)
        .Field("playerRunSpeed", &PlayerData::playerRunSpeed)
        .Field("playerIdleAnim", &PlayerData::playerIdleAnim)
        .Field("playerWalkAnim", &PlayerData::playerWalkAnim)
        .Field("playerTalkAnim", &PlayerData::playerTalkAnim)
        .Field("playerRunAnim", &PlayerData::playerRunAnim)
        .Field("playerWalkSound", &PlayerData::playerWalkSound)
        .Field("playerRunSound", &PlayerData::playerRunSound)
        .Field("playerPortraitGraphic", &PlayerData::playerPortraitGraphic)
        .Field("playerSpeechLabel", &PlayerData::playerSpeechLabel)
        .Field("playerDisplayLineID", &PlayerData::playerDisplayLineID)
        .Field("playerTargetNode", &PlayerData::playerTargetNode)
        .Field("playerPrevNode", &PlayerData::playerPrevNode)
        .Field("playerPathData", &PlayerData::playerPathData)
        .Field("playerIsRunning", &PlayerData::playerIsRunning)
        .Field("playerLockedPath", &PlayerData::playerLockedPath)
        .Field("playerActivePath", &PlayerData::playerActivePath)
        .Field("playerPathAffectY", &PlayerData::playerPathAffectY)
        .Field("lastPlayerTargetNode", &PlayerData::lastPlayerTargetNode)
        .Field("lastPlayerPrevNode", &PlayerData::lastPlayerPrevNode)
        .Field("lastPlayerActivePath", &PlayerData::lastPlayerActivePath)
        .Field("playerUpLock", &PlayerData::playerUpLock)
        .Field("playerDownLock", &PlayerData::playerDownLock)
        .Field("playerLeftlock", &PlayerData::playerLeftlock)
        .Field("playerRightLock", &PlayerData::playerRightLock)
        .Field("playerRunLock", &PlayerData::playerRunLock)
        .Field("playerFreeAimLock", &PlayerData::playerFreeAimLock)
        .Field("playerIgnoreGravity", &PlayerData::playerIgnoreGravity)
        .Field("playerLockDirection", &PlayerData::playerLockDirection)
        .Field("playerSpriteDirection", &PlayerData::playerSpriteDirection)
        .Field("playerLockScale", &PlayerData::playerLockScale)
        .Field("playerSpriteScale", &PlayerData::playerSpriteScale)
        .Field("playerLockSorting", &PlayerData::playerLockSorting)
        .Field("playerSortingOrder", &PlayerData::playerSortingOrder)
        .Field("playerSortingLayer", &PlayerData::playerSortingLayer)
        .Field("inventoryData", &PlayerData::inventoryData)
        .Field("inCustomCharState", &PlayerData::inCustomCharState)
        .Field("playerLockHotspotHeadTurning", &PlayerData::playerLockHotspotHeadTurning)
        .Field("isHeadTurning", &PlayerData::isHeadTurning)
        .Field("headTargetID", &PlayerData::headTargetID)
        .Field("headTargetX", &PlayerData::headTargetX)
        .Field("headTargetY", &PlayerData::headTargetY)
        .Field("headTargetZ", &PlayerData::headTargetZ)
        .Field("gameCamera", &PlayerData::gameCamera)
        .Field("lastNavCamera", &PlayerData::lastNavCamera)
        .Field("lastNavCamera2", &PlayerData::lastNavCamera2)
        .Field("mainCameraLocX", &PlayerData::mainCameraLocX)
        .Field("mainCameraLocY", &PlayerData::mainCameraLocY)
        .Field("mainCameraLocZ", &PlayerData::mainCameraLocZ)
        .Field("mainCameraRotX", &PlayerData::mainCameraRotX)
        .Field("mainCameraRotY", &PlayerData::mainCameraRotY)
        .Field("mainCameraRotZ", &PlayerData::mainCameraRotZ)
        .Field("isSplitScreen", &PlayerData::isSplitScreen)
        .Field("isTopLeftSplit", &PlayerData::isTopLeftSplit)
        .Field("splitIsVertical", &PlayerData::splitIsVertical)
        .Field("splitCameraID", &PlayerData::splitCameraID)
        .Field("splitAmountMain", &PlayerData::splitAmountMain)
        .Field("splitAmountOther", &PlayerData::splitAmountOther)
        .Field("shakeIntensity", &PlayerData::shakeIntensity)
        .Field("shakeDuration", &PlayerData::shakeDuration)
        .Field("shakeEffect", &PlayerData::shakeEffect)
        .Field("overlayRectX", &PlayerData::overlayRectX)
        .Field("overlayRectY", &PlayerData::overlayRectY)
        .Field("overlayRectWidth", &PlayerData::overlayRectWidth)
        .Field("overlayRectHeight", &PlayerData::overlayRectHeight)
        .Field("followSortingMap", &PlayerData::followSortingMap)
        .Field("customSortingMapID", &PlayerData::customSortingMapID)
        .Field("activeDocumentID", &PlayerData::activeDocumentID)
        .Field("collectedDocumentData", &PlayerData::collectedDocumentData)
        .Field("lastOpenDocumentPagesData", &PlayerData::lastOpenDocumentPagesData)
        .Field("playerObjectivesData", &PlayerData::playerObjectivesData)
        .Field("followTargetID", &PlayerData::followTargetID)
        .Field("followTargetIsPlayer", &PlayerData::followTargetIsPlayer)
        .Field("followFrequency", &PlayerData::followFrequency)
        .Field("followDistance", &PlayerData::followDistance)
        .Field("followDistanceMax", &PlayerData::followDistanceMax)
        .Field("followFaceWhenIdle", &PlayerData::followFaceWhenIdle)
        .Field("followRandomDirection", &PlayerData::followRandomDirection)
        .Field("followAcrossScenes", &PlayerData::followAcrossScenes)
        .Field("leftHandIKState", &PlayerData::leftHandIKState)
        .Field("rightHandIKState", &PlayerData::rightHandIKState)
        .Field("spriteDirectionData", &PlayerData::spriteDirectionData)
        .Field("playerScriptData", &PlayerData::playerScriptData)
        .Field("tempPlayerStart", &PlayerData::tempPlayerStart)
        .Field("tempTeleportPlayerStartMethod", &PlayerData::tempTeleportPlayerStartMethod);
}

} // namespace Ovix
