/*
 * Gives a character a new name together with the line ID used to translate it. Run prefers a
 * character found by AssignValues and falls back to the stored data of an inactive player. The
 * translation methods offer the same name and ID as the action's one translatable text.
 */
#include "framework/actions/character/ActionCharRename.h"

#include "framework/actions/character/RosterPlayerData.h"
#include "framework/characters/Char.h"
#include "framework/save/PlayerData.h"

namespace Ovix
{

ActionCharRename::ActionCharRename()
    : Action(ActionCategory::Character, "Rename", "Changes the name that a character shows in speech and labels.")
{}

// The two -1 values stand where other actions pass parameter IDs, so the character comes from the
// authored fields or the player settings.
void ActionCharRename::AssignValues(const ParameterList* parameters)
{
    runtimeChar = AssignCharacter(parameters, isPlayer, playerID, -1, -1, _charID, _char);
}

float ActionCharRename::Run()
{
    // An empty name counts as nothing to do, so this action can't blank out a name.
    if (newName.empty())
        return 0;
    if (runtimeChar)
    {
        runtimeChar->SetName(newName, lineID);
        return 0;
    }
    if (isPlayer)
        if (const std::shared_ptr<PlayerData> data = RosterPlayerData::OfInactive(playerID))
        {
            // Label and line ID are written together, since an old ID beside a new label would
            // point to another name's translation.
            data->playerSpeechLabel = newName;
            data->playerDisplayLineID = lineID;
        }
    return 0;
}

// The index is ignored because there is a single text; GetTranslationID ignores it likewise, so
// the two always match.
std::string ActionCharRename::GetTranslatableString(int) const
{
    return newName;
}

int ActionCharRename::GetTranslationID(int) const
{
    return lineID;
}

std::shared_ptr<ActionCharRename> ActionCharRename::CreateNew(Ref<Char> characterToRename, const std::string& newName,
                                                              int translationID)
{
    auto action = std::make_shared<ActionCharRename>();
    action->_char = characterToRename;
    action->newName = newName;
    action->lineID = translationID;
    return action;
}

void ActionCharRename::Describe(TypeBuilder<ActionCharRename>& type)
{
    type.Base<Action>()
        .Field("isPlayer", &ActionCharRename::isPlayer)
        .Field("playerID", &ActionCharRename::playerID)
        .Field("_charID", &ActionCharRename::_charID)
        .Field("_char", &ActionCharRename::_char)
        .Field("runtimeChar", &ActionCharRename::runtimeChar)
        .Field("newName", &ActionCharRename::newName)
        .Field("lineID", &ActionCharRename::lineID);
}
ENGINE_REGISTER(ActionCharRename);

} // namespace Ovix
