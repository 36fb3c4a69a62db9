/*
 * Shows a conversation and, with overrideOptions, turns the option chosen into the output that the
 * list takes. In that case Run is reached twice: first to show the conversation, then, once
 * lastOption holds the choice, to pass straight through to End. End uses up the choice and follows
 * the output with the same index. The state between the two calls lives in the conversation, not
 * in this action.
 */
#include "framework/actions/dialogue/ActionConversation.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Conversation.h"

namespace Ovix
{

ActionConversation::ActionConversation()
    : ActionCheckMultiple(ActionCategory::Dialogue, "Start conversation",
                          "Shows a conversation's options. With options overridden, the list takes the output of the "
                          "option chosen; otherwise each option runs its own list.")
{}

void ActionConversation::AssignParentList(ActionList* actionList)
{
    parentActionList = actionList ? Ref<ActionList>(actionList) : Ref<ActionList>{};
    ActionCheckMultiple::AssignParentList(actionList);
}

void ActionConversation::AssignValues(const ParameterList* parameters)
{
    runtimeConversation = AssignFile<Conversation>(parameters, parameterID, constantID, conversation);
}

float ActionConversation::Run()
{
    if (!runtimeConversation)
        return 0;
    const Ref<ActionListManager> lists = VaraZirizev::GetActionListManager();
    // The list comes back to this action once an option is chosen; the choice is kept by the conversation, since
    // showing it resets the list.
    if (overrideOptions && runtimeConversation->lastOption >= 0)
    {
        if (lists)
            lists->ignoreNextConversationSkip = true;
        return 0;
    }
    // Undoes the flag that an earlier return with a choice may have left on, before the
    // conversation is shown.
    if (lists)
        lists->ignoreNextConversationSkip = false;
    runtimeConversation->Interact(parentActionList, this);
    return 0;
}

ActionEnd ActionConversation::End(const ActionSteps& actions)
{
    if (!runtimeConversation)
        return GenerateStopActionEnd();
    const int chosen = runtimeConversation->lastOption;
    // Cleared on every outcome, so that the next run shows the conversation again. A leftover 2
    // would make Run skip it and End take output 2 once more.
    runtimeConversation->lastOption = -1;
    // The choice is an index, so with three endings 0 to 2 are followed and 3 stops the list. It
    // also stops here after the first showing, while lastOption is still negative.
    if (overrideOptions && chosen >= 0 && chosen < static_cast<int>(endings.size()))
        return ProcessResult(chosen, actions);
    return GenerateStopActionEnd();
}

std::shared_ptr<ActionConversation> ActionConversation::CreateNew(Ref<Conversation> conversationToRun)
{
    auto action = std::make_shared<ActionConversation>();
    action->conversation = conversationToRun;
    return action;
}

void ActionConversation::Describe(TypeBuilder<ActionConversation>& type)
{
    type.Base<ActionCheckMultiple>()
        .Field("parameterID", &ActionConversation::parameterID)
        .Field("constantID", &ActionConversation::constantID)
        .Field("conversation", &ActionConversation::conversation)
        .Field("overrideOptions", &ActionConversation::overrideOptions);
}
ENGINE_REGISTER(ActionConversation);

} // namespace Ovix
