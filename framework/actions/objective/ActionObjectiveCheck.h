#pragma once

#include "framework/actionlists/ActionCheckMultiple.h"

namespace Ovix
{

/// Branches on an objective's state: output 0 while it is inactive, then one output for each of its states.
class ActionObjectiveCheck : public ActionCheckMultiple
{
public:
    int objectiveID = 0;
    int playerID = 0;
    bool setPlayer = false;

    ActionObjectiveCheck();

    ActionEnd End(const ActionSteps& actions) override;

    static void Describe(TypeBuilder<ActionObjectiveCheck>& type);
};

} // namespace Ovix
