#pragma once

#include "framework/actionlists/ActionList.h"

namespace Ovix
{

/// The script of one dialogue option of a conversation.
class DialogueOption : public ActionList
{
public:
    static void Describe(TypeBuilder<DialogueOption>& type);
};

} // namespace Ovix
