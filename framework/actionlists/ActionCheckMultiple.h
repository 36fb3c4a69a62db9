#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// The base of actions that branch any number of ways: a subclass's End picks an output and calls ProcessResult.
class ActionCheckMultiple : public Action
{
public:
    /// One for each output.
    std::vector<ActionEnd> endings;

    ActionCheckMultiple();
    ActionCheckMultiple(ActionCategory category, std::string title, std::string description);

    /// Without an override, no output is chosen and the list stops.
    ActionEnd End(const ActionSteps& actions) override;

    /// The stored ending of output `i`, its jump resolved and written back; a warning and Stop when there is none.
    ActionEnd ProcessResult(int i, const ActionSteps& actions);

    static void Describe(Engine::TypeBuilder<ActionCheckMultiple>& type);
};

} // namespace Ovix
