/*
 * Changes the picture used for a character's portrait. AssignValues finds the character and the
 * player ID; Run then writes the texture to the character if there is one, or else its asset ID to
 * the stored data of an inactive player.
 */
#include "framework/actions/character/ActionCharPortrait.h"

#include "engine/render/Texture.h"
#include "framework/actions/character/RosterPlayerData.h"
#include "framework/characters/Char.h"
#include "framework/core/AssetLoader.h"
#include "framework/save/PlayerData.h"

namespace Ovix
{

ActionCharPortrait::ActionCharPortrait()
    : Action(ActionCategory::Character, "Switch Portrait", "Changes the picture shown beside a character's speech.")
{}

// One parameter serves both as player ID and as character reference. The resolved ID goes into
// runtimePlayerID, leaving the authored playerID untouched for the next run.
void ActionCharPortrait::AssignValues(const ParameterList* parameters)
{
    runtimePlayerID = AssignInteger(parameters, parameterID, playerID);
    runtimeChar = AssignCharacter(parameters, isPlayer, runtimePlayerID, parameterID, parameterID, constantID, _char);
}

float ActionCharPortrait::Run()
{
    // Without a new picture the present portrait is kept rather than cleared.
    if (!newPortraitGraphic)
        return 0;
    if (runtimeChar)
    {
        runtimeChar->portraitIcon.texture = newPortraitGraphic;
        return 0;
    }
    // The stored data holds an asset ID instead of a texture reference. If no data is found for
    // the player, nothing changes.
    if (isPlayer)
        if (const std::shared_ptr<PlayerData> data = RosterPlayerData::OfInactive(runtimePlayerID))
            data->playerPortraitGraphic = AssetLoader::GetAssetInstanceID(newPortraitGraphic);
    return 0;
}

// isPlayer stays false, so an action made here affects the given character and never a player's
// stored data.
std::shared_ptr<ActionCharPortrait> ActionCharPortrait::CreateNew(Ref<Char> characterToUpdate,
                                                                  Ref<Engine::Texture> newPortraitGraphic)
{
    auto action = std::make_shared<ActionCharPortrait>();
    action->_char = characterToUpdate;
    action->newPortraitGraphic = newPortraitGraphic;
    return action;
}

void ActionCharPortrait::Describe(TypeBuilder<ActionCharPortrait>& type)
{
    type.Base<Action>()
        .Field("parameterID", &ActionCharPortrait::parameterID)
        .Field("constantID", &ActionCharPortrait::constantID)
        .Field("isPlayer", &ActionCharPortrait::isPlayer)
        .Field("playerID", &ActionCharPortrait::playerID)
        .Field("_char", &ActionCharPortrait::_char)
        .Field("runtimeChar", &ActionCharPortrait::runtimeChar)
        .Field("newPortraitGraphic", &ActionCharPortrait::newPortraitGraphic);
}
ENGINE_REGISTER(ActionCharPortrait);

} // namespace Ovix
