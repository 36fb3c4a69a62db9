#pragma once

#include "framework/actionlists/ActionCheckMultipleSaved.h"

namespace Ovix
{

/// Follows its outputs in turn, one more each time it runs, counting in an Integer variable (from 1) or in itself.
class ActionVarSequence : public ActionCheckMultipleSaved
{
public:
    bool doLoop = false;
    /// The count without a variable: lives as long as the list or its copy, and is not saved.
    int ownVarValue = 0;

    ActionVarSequence();

    static std::shared_ptr<ActionVarSequence> CreateNew(int numOutcomes, bool doLoop);

    static void Describe(TypeBuilder<ActionVarSequence>& type);

protected:
    ActionEnd Choose(const ActionSteps& actions) override;
};

} // namespace Ovix
