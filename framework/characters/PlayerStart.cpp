/*
 * Places the active player and the camera where a scene is entered, and decides whether a start
 * suits a player's arrival. PlacePlayerAt does the placing in a fixed order: fade, halt, turn,
 * move, camera, event. MatchesPreviousScene applies the player limits first, then compares build
 * indices, using GetPlayerPreviousSceneIndex. The managers fetched through VaraZirizev may each be
 * null, in which case a step is skipped or the answer is that nothing is known.
 */
#include "framework/characters/PlayerStart.h"

#include "engine/scene/Scenes.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/characters/Player.h"
#include "framework/core/AdvGame.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"

#include <algorithm>

namespace Ovix
{

void PlayerStart::PlacePlayerAt()
{
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    if (!mainCamera)
        return;
    // Comes before the checks on the player and the settings, so a scene with no active player
    // still fades in.
    if (fadeInOnStart)
        mainCamera->FadeIn(fadeSpeed, true, CameraFadePauseBehaviour::Cancel);

    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!VaraZirizev::GetSettingsManager() || !player)
        return;
    const Ref<Engine::Transform> here = GetTransform();
    const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
    player->Halt(true);
    // A marker's facing, which in 2D scenes its z rotation carries.
    player->SetLookDirection(ForwardDirection(), true);
    // The entry offset kept from the last scene, spent here.
    player->Teleport(sceneChanger ? sceneChanger->GetStartPosition(here->Position()) : here->Position());
    // The nav mesh lookup starts from the position just set, so this second teleport has to follow
    // the first.
    if (SceneSettings::ActInScreenSpace())
        player->Teleport(AdvGame::GetScreenNavMesh(player->GetTransform()->Position()));
    // The first-person movement method ignores cameraOnStart altogether. Otherwise the start's own
    // camera is used, and without one the scene default's, unless the view is in first person
    // anyway.
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings->movementMethod == MovementMethod::FirstPerson)
        mainCamera->SetFirstPerson();
    else if (cameraOnStart)
        SetCameraOnStart();
    else if (!settings->IsInFirstPerson())
    {
        OvixDebug::LogWarning("PlayerStart '" + GetGameObject()->Name() + "' has no Camera On Start", this);
        // Just the camera is borrowed; the player stays here. The default start is not its own
        // fallback, as it would find the same empty cameraOnStart.
        if (const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings())
            if (const Ref<PlayerStart> fallback = sceneSettings->defaultPlayerStart;
                fallback && fallback != Ref<PlayerStart>(this))
                fallback->SetCameraOnStart();
    }
    // Sent last, so that listeners find the player in place and the camera already chosen.
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnOccupyPlayerStart(player, this);
}

void PlayerStart::SetCameraOnStart()
{
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    if (!cameraOnStart || !mainCamera)
        return;
    cameraOnStart->MoveCameraInstant();
    mainCamera->SetGameCamera(cameraOnStart);
    mainCamera->lastNavCamera = cameraOnStart;
}

// Without player switching the scene changer's history serves for any ID. With it, each player's
// save record has its own, so inactive players can be asked about too.
int PlayerStart::GetPlayerPreviousSceneIndex(int playerID) const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || settings->playerSwitching == PlayerSwitching::DoNotAllow)
    {
        const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
        return sceneChanger ? sceneChanger->PreviousSceneIndex() : -1;
    }
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    const std::shared_ptr<PlayerData> record = saveSystem ? saveSystem->GetPlayerData(playerID) : nullptr;
    return record ? record->previousScene : -1;
}

bool PlayerStart::MatchesPreviousScene(int playerID) const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->playerSwitching == PlayerSwitching::Allow)
    {
        // The limits count only where switching is allowed. With limitByPlayer set, an empty
        // playerIDs turns every player away.
        if (limitByPlayer && std::find(playerIDs.begin(), playerIDs.end(), playerID) == playerIDs.end())
            return false;
        const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
        // Without a save system nobody is current, so ActivePlayerOnly refuses everyone and
        // InactivePlayersOnly refuses no one.
        const bool isCurrent = saveSystem && saveSystem->CurrentPlayerID() == playerID;
        if (limitByActive == PlayerStartActiveOption::InactivePlayersOnly && isCurrent)
            return false;
        if (limitByActive == PlayerStartActiveOption::ActivePlayerOnly && !isCurrent)
            return false;
    }

    const int previous = GetPlayerPreviousSceneIndex(playerID);
    if (chooseSceneBy == ChooseSceneBy::Name)
    {
        if (previousSceneName.empty())
            return false;
        const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
        return previous == (sceneChanger ? sceneChanger->NameToIndex(previousSceneName)
                                         : Engine::Scenes::IndexInBuild(previousSceneName));
    }
    // An unknown previous scene is -1, so without the lower bound a previousScene of -1 would
    // match it. With previousScene 3, only an arrival from build index 3 passes.
    return previousScene >= 0 && previousScene == previous;
}

void PlayerStart::Describe(TypeBuilder<PlayerStart>& type)
{
    type.Base<Marker>()
        .Field("chooseSceneBy", &PlayerStart::chooseSceneBy)
        .Field("previousScene", &PlayerStart::previousScene)
        .Field("previousSceneName", &PlayerStart::previousSceneName)
        .Field("fadeInOnStart", &PlayerStart::fadeInOnStart)
        .Field("fadeSpeed", &PlayerStart::fadeSpeed)
        .Field("cameraOnStart", &PlayerStart::cameraOnStart)
        .Field("playerIDs", &PlayerStart::playerIDs)
        .Field("limitByPlayer", &PlayerStart::limitByPlayer)
        .Field("limitByActive", &PlayerStart::limitByActive)
        .Field("playerOb", &PlayerStart::playerOb);
}
ENGINE_REGISTER(PlayerStart);

} // namespace Ovix
