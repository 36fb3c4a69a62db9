/*
 * Renames one option of a conversation. AssignValues finds the conversation, then Run hands it the
 * option's ID, the new label and the label's translation ID in one call and finishes at once. The
 * translation methods give out that same label and ID, so both must stay in step.
 */
#include "framework/actions/dialogue/ActionDialogOptionRename.h"

#include "framework/interface/Conversation.h"

namespace Ovix
{

ActionDialogOptionRename::ActionDialogOptionRename()
    : Action(ActionCategory::Dialogue, "Rename option", "Changes the label of an option of a conversation.")
{}

void ActionDialogOptionRename::AssignValues(const ParameterList*)
{
    runtimeLinkedConversation = AssignFile<Conversation>(constantID, linkedConversation);
}

float ActionDialogOptionRename::Run()
{
    // With no conversation found, nothing is renamed and the action still finishes, so the list
    // carries on.
    if (runtimeLinkedConversation)
        runtimeLinkedConversation->RenameOption(optionID, newLabel, lineID);
    return 0;
}

std::string ActionDialogOptionRename::GetTranslatableString(int) const
{
    return newLabel;
}

int ActionDialogOptionRename::GetTranslationID(int) const
{
    return lineID;
}

void ActionDialogOptionRename::Describe(TypeBuilder<ActionDialogOptionRename>& type)
{
    type.Base<Action>()
        .Field("optionID", &ActionDialogOptionRename::optionID)
        .Field("newLabel", &ActionDialogOptionRename::newLabel)
        .Field("lineID", &ActionDialogOptionRename::lineID)
        .Field("constantID", &ActionDialogOptionRename::constantID)
        .Field("linkedConversation", &ActionDialogOptionRename::linkedConversation);
}
ENGINE_REGISTER(ActionDialogOptionRename);

} // namespace Ovix
