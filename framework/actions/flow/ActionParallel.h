#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// Forks the list: every ending is followed at once, each from this action.
class ActionParallel : public Action
{
public:
    /// One for each output.
    std::vector<ActionEnd> endings;

    ActionParallel();

    /// The endings, with each jump's index resolved and written back.
    std::vector<ActionEnd>& Ends(const ActionSteps& actions, bool doSkip);

    static void Describe(TypeBuilder<ActionParallel>& type);
};

} // namespace Ovix
