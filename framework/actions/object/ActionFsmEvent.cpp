/*
 * Resolves a target object and two names, then finishes at once without sending anything.
 * AssignValues fills runtimeLinkedObject from the player or from linkedObject, depending on
 * isPlayer. Run uses that result only to decide whether to log a warning, and returns 0 in every
 * case.
 */
#include "framework/actions/object/ActionFsmEvent.h"

#include "framework/characters/Player.h"
#include "framework/core/OvixDebug.h"

namespace Ovix
{

ActionFsmEvent::ActionFsmEvent()
    : Action(ActionCategory::ThirdParty, "State machine event",
             "Calls an event on a state machine of an outside visual-scripting package.")
{}

void ActionFsmEvent::AssignValues(const ParameterList* parameters)
{
    if (isPlayer)
    {
        const Ref<Player> player = AssignPlayer(playerID, parameters, playerParameterID);
        // The player's own GameObject is the target here; with no player the reference is emptied,
        // which is what Run tests for.
        runtimeLinkedObject = player ? player->GetGameObject() : Ref<GameObject>();
    }
    else
        runtimeLinkedObject = AssignFile(parameters, parameterID, constantID, linkedObject);
    fsmName = AssignString(parameters, fsmNameParameterID, fsmName);
    eventName = AssignString(parameters, eventNameParameterID, eventName);
}

// No visual-scripting package is part of the game, so the event has nobody to reach.
float ActionFsmEvent::Run()
{
    // An empty linkedObject passes silently, because the warning is limited to the player case.
    if (isPlayer && !runtimeLinkedObject)
        OvixDebug::LogWarning("Cannot use Player's FSM since no Player was found!");
    return 0;
}

std::shared_ptr<ActionFsmEvent> ActionFsmEvent::CreateNew(Ref<GameObject> stateMachine, const std::string& eventToCall,
                                                          const std::string& fsmName)
{
    auto action = std::make_shared<ActionFsmEvent>();
    // isPlayer keeps its default of false, so AssignValues will take the linkedObject branch for
    // actions built here.
    action->linkedObject = stateMachine;
    action->eventName = eventToCall;
    action->fsmName = fsmName;
    return action;
}

void ActionFsmEvent::Describe(TypeBuilder<ActionFsmEvent>& type)
{
    // runtimeLinkedObject is public but not listed, as AssignValues sets it anew from these
    // fields.
    type.Base<Action>()
        .Field("isPlayer", &ActionFsmEvent::isPlayer)
        .Field("playerID", &ActionFsmEvent::playerID)
        .Field("playerParameterID", &ActionFsmEvent::playerParameterID)
        .Field("constantID", &ActionFsmEvent::constantID)
        .Field("parameterID", &ActionFsmEvent::parameterID)
        .Field("linkedObject", &ActionFsmEvent::linkedObject)
        .Field("fsmName", &ActionFsmEvent::fsmName)
        .Field("fsmNameParameterID", &ActionFsmEvent::fsmNameParameterID)
        .Field("eventName", &ActionFsmEvent::eventName)
        .Field("eventNameParameterID", &ActionFsmEvent::eventNameParameterID);
}
ENGINE_REGISTER(ActionFsmEvent);

} // namespace Ovix
