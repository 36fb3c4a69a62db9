/*
 * Resolves a receiver, then calls one method by name on the components found on it. AssignValues
 * has to come before Run, because Run and End read only runtimeLinkedObject, while the factories
 * fill linkedObject. End then decides separately whether this list hands over to a list on the
 * receiver.
 */
#include "framework/actions/flow/ActionSendMessage.h"

#include "framework/actionlists/ActionList.h"
#include "framework/characters/Player.h"

#include "engine/core/Enum.h"

namespace Ovix
{

ActionSendMessage::ActionSendMessage()
    : Action(ActionCategory::Object, "Send message",
             "Calls a method by name on the components of an object, and optionally of its children.")
{}

void ActionSendMessage::AssignValues(const ParameterList* parameters)
{
    // With isPlayer set, linkedObject is ignored. A player that can't be found leaves the receiver
    // empty, which Run reports with a warning.
    if (isPlayer)
    {
        const Ref<Player> player = AssignPlayer(playerID, parameters, playerParameterID);
        runtimeLinkedObject = player ? player->GetGameObject() : Ref<GameObject>{};
    }
    else
        runtimeLinkedObject = AssignFile(parameters, parameterID, constantID, linkedObject);
    // The resolved text and number overwrite the fields they were read from, so a second call
    // starts from the last resolved values rather than from those first set.
    customMessage = AssignString(parameters, customMessageParameterID, customMessage);
    customValue = AssignInteger(parameters, customValueParameterID, customValue);
}

float ActionSendMessage::Run()
{
    if (!runtimeLinkedObject)
    {
        LogWarning("Cannot send message - no receiving object set!");
        return 0;
    }
    // For the fixed messages the enumerator's own name is the method name, so MessageToSend::Kill
    // calls "Kill"; renaming an enumerator changes which method is called.
    const std::string message =
        messageToSend == MessageToSend::Custom ? customMessage : std::string(Engine::EnumName(messageToSend));
    // Only a custom message carries a number; sendValue left on with TurnOn has no effect. The
    // empty optional keeps "no argument" apart from an argument of 0.
    const std::optional<int> argument =
        messageToSend == MessageToSend::Custom && sendValue ? std::optional<int>(customValue) : std::nullopt;

    // A receiver may destroy objects or change the tree, so the components are gathered first.
    const std::vector<Ref<Component>> receivers = affectChildren
                                                      ? runtimeLinkedObject->GetComponentsInChildren<Component>()
                                                      : runtimeLinkedObject->GetComponents<Component>();
    // Each reference is tested right before its call, as an earlier receiver may have destroyed a
    // component gathered above.
    for (const Ref<Component>& receiver : receivers)
        if (receiver)
            Engine::CallMethod(*receiver, message, argument);
    return 0;
}

// Skipping sends the message just as running does, unless ignoreWhenSkipping is set.
void ActionSendMessage::Skip()
{
    if (!ignoreWhenSkipping)
        Run();
}

// Only the receiver itself is searched for a list, even when affectChildren is on. A list whose
// triggerTime isn't 0 leaves the ordinary ending in force.
ActionEnd ActionSendMessage::End(const ActionSteps& actions)
{
    // The list that was told to run takes over, and this one ends here.
    if (messageToSend == MessageToSend::Interact && runtimeLinkedObject)
        if (const Ref<ActionList> list = runtimeLinkedObject->GetComponent<ActionList>();
            list && list->triggerTime == 0)
            return {ResultAction::RunCutscene};
    return Action::End(actions);
}

std::shared_ptr<ActionSendMessage> ActionSendMessage::CreateNew(Ref<GameObject> receivingObject,
                                                                MessageToSend messageToSend, bool affectChildren)
{
    auto action = std::make_shared<ActionSendMessage>();
    action->linkedObject = receivingObject;
    action->messageToSend = messageToSend;
    action->affectChildren = affectChildren;
    return action;
}

std::shared_ptr<ActionSendMessage> ActionSendMessage::CreateNew(Ref<GameObject> receivingObject, std::string methodName,
                                                                bool affectChildren)
{
    auto action = CreateNew(receivingObject, MessageToSend::Custom, affectChildren);
    action->customMessage = std::move(methodName);
    return action;
}

// An int as third argument picks this overload and a bool the one above: CreateNew(object, "Open",
// 1) sends 1, while CreateNew(object, "Open", true) sends no number and includes the children.
std::shared_ptr<ActionSendMessage> ActionSendMessage::CreateNew(Ref<GameObject> receivingObject, std::string methodName,
                                                                int parameterValue, bool affectChildren)
{
    auto action = CreateNew(receivingObject, std::move(methodName), affectChildren);
    action->sendValue = true;
    action->customValue = parameterValue;
    return action;
}

// These strings are separate from the C++ member names, so renaming a member doesn't rename its
// entry here.
void ActionSendMessage::Describe(TypeBuilder<ActionSendMessage>& type)
{
    type.Base<Action>()
        .Field("constantID", &ActionSendMessage::constantID)
        .Field("parameterID", &ActionSendMessage::parameterID)
        .Field("isPlayer", &ActionSendMessage::isPlayer)
        .Field("playerID", &ActionSendMessage::playerID)
        .Field("playerParameterID", &ActionSendMessage::playerParameterID)
        .Field("linkedObject", &ActionSendMessage::linkedObject)
        .Field("runtimeLinkedObject", &ActionSendMessage::runtimeLinkedObject)
        .Field("affectChildren", &ActionSendMessage::affectChildren)
        .Field("messageToSend", &ActionSendMessage::messageToSend)
        .Field("customMessageParameterID", &ActionSendMessage::customMessageParameterID)
        .Field("customMessage", &ActionSendMessage::customMessage)
        .Field("sendValue", &ActionSendMessage::sendValue)
        .Field("customValueParameterID", &ActionSendMessage::customValueParameterID)
        .Field("customValue", &ActionSendMessage::customValue)
        .Field("ignoreWhenSkipping", &ActionSendMessage::ignoreWhenSkipping);
}
ENGINE_REGISTER(ActionSendMessage);

} // namespace Ovix
