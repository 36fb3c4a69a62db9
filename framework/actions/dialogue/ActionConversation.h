#pragma once

#include "framework/actionlists/ActionCheckMultiple.h"

namespace Ovix
{

class Conversation;

/// Starts a conversation from a script. With `overrideOptions` the script takes its branch from the option chosen,
/// one output for each option; otherwise each option runs its own list and the script stops here.
class ActionConversation : public ActionCheckMultiple
{
public:
    int parameterID = -1;
    int constantID = 0;
    Ref<Conversation> conversation;
    Ref<Conversation> runtimeConversation;
    /// The script waits at this action, and the option chosen picks the output it takes.
    bool overrideOptions = false;
    /// The list that runs this action, which the conversation brings back here.
    Ref<ActionList> parentActionList;

    ActionConversation();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    ActionEnd End(const ActionSteps& actions) override;

    static std::shared_ptr<ActionConversation> CreateNew(Ref<Conversation> conversationToRun);

    static void Describe(TypeBuilder<ActionConversation>& type);
};

} // namespace Ovix
