#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// Calls an event on a state machine of an outside visual-scripting package; the game has none, so only a missing
/// player is reported.
class ActionFsmEvent : public Action
{
public:
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    int constantID = 0;
    int parameterID = -1;
    Ref<GameObject> linkedObject;
    std::string fsmName;
    int fsmNameParameterID = -1;
    std::string eventName;
    int eventNameParameterID = -1;
    Ref<GameObject> runtimeLinkedObject;

    ActionFsmEvent();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionFsmEvent> CreateNew(Ref<GameObject> stateMachine, const std::string& eventToCall,
                                                     const std::string& fsmName = {});

    static void Describe(TypeBuilder<ActionFsmEvent>& type);
};

} // namespace Ovix
