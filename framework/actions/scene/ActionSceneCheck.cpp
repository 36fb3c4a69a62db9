/*
 * Tests the current or previous scene against a number or a name, either for the game as a whole
 * or for one player's saved data. AssignValues resolves the inputs and CheckCondition picks the
 * scene index, then compares it. When player switching is allowed and a player is chosen, a
 * separate field decides what the index is compared with.
 */
#include "framework/actions/scene/ActionSceneCheck.h"

#include "framework/core/AdvGame.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/PlayerData.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"

namespace Ovix
{

ActionSceneCheck::ActionSceneCheck()
    : ActionCheck(ActionCategory::Scene, "Check", "Checks which scene is open, or which came before it.")
{}

void ActionSceneCheck::AssignValues(const ParameterList* parameters)
{
    runtimeSceneNumber = AssignInteger(parameters, sceneNumberParameterID, sceneNumber);
    runtimeSceneName = AssignString(parameters, sceneNameParameterID, sceneName);
    runtimePlayerID = AssignInteger(parameters, playerParameterID, playerID);
}

bool ActionSceneCheck::CheckCondition()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
    const bool switching = settings && settings->playerSwitching == PlayerSwitching::Allow;
    // With switching not allowed, a player ID left in the action is ignored: an ID of 2 becomes -1
    // and the check goes by the running game.
    const int checkedPlayerID = switching ? runtimePlayerID : -1;
    const bool previous = sceneToCheck == SceneToCheck::Previous;

    int sceneIndex = -1;
    bool byName = chooseSceneBy == ChooseSceneBy::Name;
    if (checkedPlayerID >= 0)
    {
        const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
        const std::shared_ptr<PlayerData> data = saveSystem ? saveSystem->GetPlayerData(checkedPlayerID) : nullptr;
        // A player without data fails the check outright, whatever `intCondition` is, because
        // there is no scene to compare.
        if (!data)
        {
            LogWarning("Could not find scene data for Player ID = " + std::to_string(checkedPlayerID));
            return false;
        }
        sceneIndex = previous ? data->previousScene : data->currentScene;
        // Compares the player's scene with the main scene now open, so the number and name fields
        // are not read. `intCondition` is applied to the result of the match, not to the two
        // indices.
        if (chooseSceneByPlayerSwitching == ChooseSceneByPlayerSwitching::CurrentMain)
            return ActionComparison::Compare(sceneIndex == SceneChanger::CurrentSceneIndex(), intCondition);
        // Replaces the choice taken from `chooseSceneBy`, which counts only when no particular
        // player is checked.
        byName = chooseSceneByPlayerSwitching == ChooseSceneByPlayerSwitching::Name;
    }
    else if (previous)
        sceneIndex = sceneChanger ? sceneChanger->PreviousSceneIndex() : -1;
    else
        sceneIndex = SceneChanger::CurrentSceneIndex();

    // The check goes on after the warning with -1 as the index, so comparing it with scene number
    // 3, for example, is simply no match.
    if (previous && sceneIndex == -1)
        LogWarning("The previous scene's Build Index is currently " + std::to_string(sceneIndex) +
                   " - is this the game's first scene?");

    if (!byName)
        return ActionComparison::Compare(sceneIndex == runtimeSceneNumber, intCondition);
    const std::string name = sceneChanger ? sceneChanger->IndexToName(sceneIndex) : std::string{};
    // Tokens are converted in the wanted name only, and at the time of the check, so the name can
    // follow values that change during play.
    return ActionComparison::Compare(name == AdvGame::ConvertTokens(runtimeSceneName), intCondition);
}

// Both choosers are set to Name, so the check goes by name whether or not a particular player is
// checked.
std::shared_ptr<ActionSceneCheck> ActionSceneCheck::CreateNew(const std::string& sceneName, SceneToCheck sceneToCheck)
{
    auto action = std::make_shared<ActionSceneCheck>();
    action->chooseSceneBy = ChooseSceneBy::Name;
    action->chooseSceneByPlayerSwitching = ChooseSceneByPlayerSwitching::Name;
    action->sceneName = sceneName;
    action->sceneToCheck = sceneToCheck;
    return action;
}

std::shared_ptr<ActionSceneCheck> ActionSceneCheck::CreateNew(int sceneNumber, SceneToCheck sceneToCheck)
{
    auto action = std::make_shared<ActionSceneCheck>();
    action->sceneNumber = sceneNumber;
    action->sceneToCheck = sceneToCheck;
    return action;
}

// Of the three values resolved by AssignValues, only `runtimePlayerID` is described.
void ActionSceneCheck::Describe(TypeBuilder<ActionSceneCheck>& type)
{
    type.Base<ActionCheck>()
        .Field("chooseSceneBy", &ActionSceneCheck::chooseSceneBy)
        .Field("sceneToCheck", &ActionSceneCheck::sceneToCheck)
        .Field("chooseSceneByPlayerSwitching", &ActionSceneCheck::chooseSceneByPlayerSwitching)
        .Field("sceneNumberParameterID", &ActionSceneCheck::sceneNumberParameterID)
        .Field("sceneNumber", &ActionSceneCheck::sceneNumber)
        .Field("sceneNameParameterID", &ActionSceneCheck::sceneNameParameterID)
        .Field("sceneName", &ActionSceneCheck::sceneName)
        .Field("playerID", &ActionSceneCheck::playerID)
        .Field("playerParameterID", &ActionSceneCheck::playerParameterID)
        .Field("runtimePlayerID", &ActionSceneCheck::runtimePlayerID)
        .Field("intCondition", &ActionSceneCheck::intCondition);
}
ENGINE_REGISTER(ActionSceneCheck);

} // namespace Ovix
