/*
 * Compares the ID of the player under control with a wanted one. AssignValues must run before
 * CheckCondition, as it fills the ID that is compared.
 */
#include "framework/actions/player/ActionPlayerCheck.h"

#include "framework/characters/Player.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

ActionPlayerCheck::ActionPlayerCheck()
    : ActionCheck(ActionCategory::Player, "Check", "Checks which player is under control.")
{}

void ActionPlayerCheck::AssignValues(const ParameterList* parameters)
{
    // The result goes to a separate field so that a parameter does not overwrite the authored ID.
    runtimePlayerID = AssignInteger(parameters, playerIDParameterID, playerID);
}

bool ActionPlayerCheck::CheckCondition()
{
    const Ref<Player> player = VaraZirizev::GetPlayer();
    // With no player present the answer is false, whatever ID was asked for.
    return player && player->ID() == runtimePlayerID;
}

std::shared_ptr<ActionPlayerCheck> ActionPlayerCheck::CreateNew(int playerIDToCheck)
{
    auto action = std::make_shared<ActionPlayerCheck>();
    action->playerID = playerIDToCheck;
    return action;
}

void ActionPlayerCheck::Describe(TypeBuilder<ActionPlayerCheck>& type)
{
    type.Base<ActionCheck>()
        .Field("playerID", &ActionPlayerCheck::playerID)
        .Field("playerIDParameterID", &ActionPlayerCheck::playerIDParameterID);
}
ENGINE_REGISTER(ActionPlayerCheck);

} // namespace Ovix
