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

    /// A fork into two branches: one goes on to the next action, the other jumps to `otherBranch`.
    static std::shared_ptr<ActionParallel> CreateNew(Ref<Action> otherBranch);
    /// A fork into one branch for each ending.
    static std::shared_ptr<ActionParallel> CreateNew(std::vector<ActionEnd> endings);

    static void Describe(TypeBuilder<ActionParallel>& type);
};

} // namespace Ovix
