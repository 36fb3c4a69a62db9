/*
 * Builds two short action lists in code and runs them on an ActionList component of the same
 * object. Both runs follow one order: get the component, give up with a warning while it is still
 * running, replace its actions, then call Interact. The first list plays straight through, while
 * the second branches on a global bool variable. The player's line is also handed out for
 * translation.
 */
#include "framework/actionlists/ScriptedActionListExample.h"

#include "framework/actions/character/ActionCharPathFind.h"
#include "framework/actions/dialogue/ActionSpeech.h"
#include "framework/actions/flow/ActionComment.h"
#include "framework/actions/inventory/ActionInventorySet.h"
#include "framework/actions/variable/ActionVarCheck.h"
#include "framework/characters/Marker.h"
#include "framework/characters/Player.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

Ref<ActionList> ScriptedActionListExample::CreateActionList()
{
    // Repeated calls give the same component, so both examples share one list and a run of either
    // blocks the other.
    return GetGameObject()->GetOrAddComponent<ActionList>();
}

void ScriptedActionListExample::RunExampleOne()
{
    const Ref<ActionList> list = CreateActionList();
    // The assignment to actions below replaces the whole array, so it must not happen while the
    // list is still working through it.
    if (list->AreActionsRunning())
    {
        OvixDebug::LogWarning("Cannot run Actions at this time", this);
        return;
    }

    const Ref<Char> player = VaraZirizev::GetPlayer().As<Char>();
    // No outputs are set here, so the array order is the order of play.
    list->actions = {ActionComment::CreateNew("Running Example 1 - move the player, say something, and add an "
                                              "inventory item"),
                     ActionCharPathFind::CreateNew(player, markerToMoveTo),
                     ActionSpeech::CreateNew(player, playerSpeechText, playerSpeechTranslationID),
                     ActionInventorySet::CreateNew_Add(inventoryItemIDToAdd),
                     ActionComment::CreateNew("Example complete!")};
    list->Interact();
}

void ScriptedActionListExample::RunExampleTwo()
{
    const Ref<ActionList> list = CreateActionList();
    if (list->AreActionsRunning())
    {
        OvixDebug::LogWarning("Cannot run Actions at this time", this);
        return;
    }

    auto whenTrue = ActionComment::CreateNew("The bool variable is currently True!");
    auto whenFalse = ActionComment::CreateNew("The bool variable is currently False!");
    // Both branches stop the list. Otherwise the True comment would run on into the False one,
    // which follows it in the array.
    whenTrue->SetOutput(ActionEnd::FromStopAfter(true));
    whenFalse->SetOutput(ActionEnd::FromStopAfter(true));
    auto check = ActionVarCheck::CreateNew_Global(globalBoolVariableID, true);
    // The first output is taken when the variable is true, the second when it is false. Both hold
    // raw pointers, so the targets must also go into list->actions, with the check in front as the
    // starting point.
    check->SetOutputs(ActionEnd::ToAction(whenTrue.get()), ActionEnd::ToAction(whenFalse.get()));
    list->actions = {check, whenTrue, whenFalse};
    list->Interact();
}

std::string ScriptedActionListExample::GetTranslatableString(int) const
{
    // The index is ignored because there is a single text; the ID below belongs to the same one.
    return playerSpeechText;
}

int ScriptedActionListExample::GetTranslationID(int) const
{
    return playerSpeechTranslationID;
}

void ScriptedActionListExample::Describe(TypeBuilder<ScriptedActionListExample>& type)
{
    type.Field("markerToMoveTo", &ScriptedActionListExample::markerToMoveTo)
        .Field("inventoryItemIDToAdd", &ScriptedActionListExample::inventoryItemIDToAdd)
        .Field("playerSpeechText", &ScriptedActionListExample::playerSpeechText)
        .Field("playerSpeechTranslationID", &ScriptedActionListExample::playerSpeechTranslationID)
        .Field("globalBoolVariableID", &ScriptedActionListExample::globalBoolVariableID)
        .Method("RunExampleOne", &ScriptedActionListExample::RunExampleOne)
        .Method("RunExampleTwo", &ScriptedActionListExample::RunExampleTwo);
}
ENGINE_REGISTER(ScriptedActionListExample);

} // namespace Ovix
