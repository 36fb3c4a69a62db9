/*
 * Switches one option of a conversation on or off, splitting a single setting into the two flags
 * that SetOptionState takes.
 */
#include "framework/actions/dialogue/ActionDialogOption.h"

#include "framework/interface/Conversation.h"

namespace Ovix
{

ActionDialogOption::ActionDialogOption()
    : Action(ActionCategory::Dialogue, "Toggle option",
             "Turns an option of a conversation on or off, optionally locking it against later changes.")
{}

// The parameter is unnamed because only the constant ID and the field are used to find the
// conversation.
void ActionDialogOption::AssignValues(const ParameterList*)
{
    runtimeLinkedConversation = AssignFile<Conversation>(constantID, linkedConversation);
}

float ActionDialogOption::Run()
{
    if (!runtimeLinkedConversation)
        return 0;
    // On gives on and unlocked, OnForever on and locked, OffForever off and locked. Any other
    // value gives off and unlocked.
    const bool on = switchType == SwitchType::On || switchType == SwitchType::OnForever;
    const bool locked = switchType == SwitchType::OnForever || switchType == SwitchType::OffForever;
    runtimeLinkedConversation->SetOptionState(optionNumber, on, locked);
    return 0;
}

void ActionDialogOption::Describe(TypeBuilder<ActionDialogOption>& type)
{
    type.Base<Action>()
        .Field("switchType", &ActionDialogOption::switchType)
        .Field("optionNumber", &ActionDialogOption::optionNumber)
        .Field("constantID", &ActionDialogOption::constantID)
        .Field("linkedConversation", &ActionDialogOption::linkedConversation);
}
ENGINE_REGISTER(ActionDialogOption);

} // namespace Ovix
