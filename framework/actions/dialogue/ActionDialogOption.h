#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class Conversation;

/// Switches one option of a conversation on or off, for good with the Forever kinds.
class ActionDialogOption : public Action
{
public:
    enum class SwitchType
    {
        On = 0,
        Off = 1,
        OnForever = 2,
        OffForever = 3,
    };

    SwitchType switchType = SwitchType::On;
    /// The option's ID.
    int optionNumber = 0;
    int constantID = 0;
    Ref<Conversation> linkedConversation;
    Ref<Conversation> runtimeLinkedConversation;

    ActionDialogOption();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static void Describe(TypeBuilder<ActionDialogOption>& type);
};

} // namespace Ovix
