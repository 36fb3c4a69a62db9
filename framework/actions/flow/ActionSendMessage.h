#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// Calls a named method on every component of an object (and of its children) that has one: TurnOn, TurnOff,
/// Interact, Kill, or a custom name with an optional number.
class ActionSendMessage : public Action
{
public:
    enum class MessageToSend
    {
        TurnOn = 0,
        TurnOff = 1,
        Interact = 2,
        Kill = 3,
        Custom = 4,
    };

    int constantID = 0;
    int parameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    Ref<GameObject> linkedObject;
    Ref<GameObject> runtimeLinkedObject;
    bool affectChildren = false;
    MessageToSend messageToSend = MessageToSend::TurnOn;
    int customMessageParameterID = -1;
    std::string customMessage;
    /// Custom messages only: the method is called with customValue.
    bool sendValue = false;
    int customValueParameterID = -1;
    int customValue = 0;
    bool ignoreWhenSkipping = false;

    ActionSendMessage();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    ActionEnd End(const ActionSteps& actions) override;

    static std::shared_ptr<ActionSendMessage> CreateNew(Ref<GameObject> receivingObject, MessageToSend messageToSend,
                                                        bool affectChildren = false);
    static std::shared_ptr<ActionSendMessage> CreateNew(Ref<GameObject> receivingObject, std::string methodName,
                                                        bool affectChildren = false);
    static std::shared_ptr<ActionSendMessage> CreateNew(Ref<GameObject> receivingObject, std::string methodName,
                                                        int parameterValue, bool affectChildren = false);

    static void Describe(TypeBuilder<ActionSendMessage>& type);
};

} // namespace Ovix
