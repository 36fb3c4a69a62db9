#pragma once

#include "framework/actionlists/ActionCheckMultipleSaved.h"

namespace Ovix
{

/// Follows one of its outputs at random, optionally never the same one twice in a row (remembered in an Integer
/// variable, or in itself).
class ActionRandomCheck : public ActionCheckMultipleSaved
{
public:
    bool disallowSuccessive = false;
    /// The last output chosen, without a variable; -1 before the first.
    int ownVarValue = -1;

    ActionRandomCheck();

    static std::shared_ptr<ActionRandomCheck> CreateNew(int numOutputs, bool disallowSuccessive = false);

    static void Describe(TypeBuilder<ActionRandomCheck>& type);

protected:
    ActionEnd Choose(const ActionSteps& actions) override;
};

} // namespace Ovix
