#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class Conversation;

/// Starts a conversation from a script, which may wait for it or take its branch from the option chosen.
class ActionConversation : public Action
{
public:
    Ref<Conversation> conversation;
    /// The script waits at this action, and the option chosen picks the branch it takes.
    bool overrideOptions = false;
};

} // namespace Ovix
