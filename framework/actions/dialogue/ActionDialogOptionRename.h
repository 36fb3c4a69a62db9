#pragma once

#include "framework/actionlists/Action.h"
#include "framework/core/ITranslatable.h"

namespace Ovix
{

class Conversation;

/// Gives one option of a conversation a new label.
class ActionDialogOptionRename : public Action, public ITranslatable
{
public:
    int optionID = 0;
    std::string newLabel;
    /// The translation of newLabel.
    int lineID = -1;
    int constantID = 0;
    Ref<Conversation> linkedConversation;
    Ref<Conversation> runtimeLinkedConversation;

    ActionDialogOptionRename();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    static void Describe(TypeBuilder<ActionDialogOptionRename>& type);
};

} // namespace Ovix
