/*
 * Moves a roster player who is not under control, by asking the save system to change where that
 * player is kept. AssignValues resolves the player ID and the player start, and Run then takes one
 * of two routes. For the current scene it passes the player start itself; for a chosen scene it
 * passes a scene index and the start's constant ID.
 */
#include "framework/actions/player/ActionPlayerTeleportInactive.h"

#include "framework/characters/PlayerStart.h"
#include "framework/core/ConstantID.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/PlayerData.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"

namespace Ovix
{

ActionPlayerTeleportInactive::ActionPlayerTeleportInactive()
    : Action(ActionCategory::Player, "Teleport inactive",
             "Moves a player who is not under control to a player start, in this scene or another.")
{}

void ActionPlayerTeleportInactive::AssignValues(const ParameterList* parameters)
{
    runtimePlayerID = AssignInteger(parameters, playerIDParameterID, playerID);
    runtimePlayerStart =
        AssignFile<PlayerStart>(parameters, newTransformParameterID, newTransformConstantID, newTransform);
}

float ActionPlayerTeleportInactive::Run()
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    if (!saveSystem)
        return 0;
    // The scene choice fields are ignored on this route, which is the default.
    if (moveToCurrentScene)
    {
        saveSystem->MoveInactivePlayerToCurrentScene(runtimePlayerID, teleportPlayerStartMethod, runtimePlayerStart);
        return 0;
    }
    int sceneIndex = newSceneIndex;
    // A name is turned into an index first, as the save system call below takes only a number.
    // Without a scene changer the index becomes -1.
    if (chooseSceneBy == ChooseSceneBy::Name)
    {
        const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
        sceneIndex = sceneChanger ? sceneChanger->NameToIndex(newSceneName) : -1;
    }
    // The start is named by number because it may belong to a scene that is not open. A resolved
    // start with a ConstantID component supplies its own number; otherwise the number stored in
    // the action is used, so a start that cannot be found here can still be named.
    const Ref<ConstantID> constantID =
        runtimePlayerStart ? runtimePlayerStart->GetGameObject()->GetComponent<ConstantID>() : Ref<ConstantID>{};
    saveSystem->MoveInactivePlayer(runtimePlayerID, sceneIndex, teleportPlayerStartMethod,
                                   constantID ? constantID->GetConstantID() : newTransformConstantID);
    return 0;
}

// The camera is written to the player start itself, not to the action, so it affects every later
// use of that start, even if this action never runs. It is ignored when either argument is null.
// The new action keeps the default of moving to the current scene.
std::shared_ptr<ActionPlayerTeleportInactive> ActionPlayerTeleportInactive::CreateNew(int playerID,
                                                                                      Ref<PlayerStart> newPlayerStart,
                                                                                      Ref<_Camera> newCamera)
{
    if (newPlayerStart && newCamera)
        newPlayerStart->cameraOnStart = newCamera;
    auto action = std::make_shared<ActionPlayerTeleportInactive>();
    action->playerID = playerID;
    action->newTransform = newPlayerStart;
    return action;
}

// The runtime player ID is not listed, as AssignValues works it out again from `playerID` and its
// parameter.
void ActionPlayerTeleportInactive::Describe(TypeBuilder<ActionPlayerTeleportInactive>& type)
{
    type.Base<Action>()
        .Field("playerID", &ActionPlayerTeleportInactive::playerID)
        .Field("playerIDParameterID", &ActionPlayerTeleportInactive::playerIDParameterID)
        .Field("newTransform", &ActionPlayerTeleportInactive::newTransform)
        .Field("newTransformConstantID", &ActionPlayerTeleportInactive::newTransformConstantID)
        .Field("newTransformParameterID", &ActionPlayerTeleportInactive::newTransformParameterID)
        .Field("runtimePlayerStart", &ActionPlayerTeleportInactive::runtimePlayerStart)
        .Field("moveToCurrentScene", &ActionPlayerTeleportInactive::moveToCurrentScene)
        .Field("teleportPlayerStartMethod", &ActionPlayerTeleportInactive::teleportPlayerStartMethod)
        .Field("chooseSceneBy", &ActionPlayerTeleportInactive::chooseSceneBy)
        .Field("newSceneName", &ActionPlayerTeleportInactive::newSceneName)
        .Field("newSceneIndex", &ActionPlayerTeleportInactive::newSceneIndex);
}
ENGINE_REGISTER(ActionPlayerTeleportInactive);

} // namespace Ovix
