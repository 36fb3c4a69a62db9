#pragma once

#include "framework/actionlists/ActionCheckMultiple.h"

namespace Ovix
{

/// Branches on the type of an objective's state: output 0 while it is inactive, then Active, Complete and Fail.
class ActionObjectiveCheckType : public ActionCheckMultiple
{
public:
    int objectiveID = 0;
    int playerID = 0;
    bool setPlayer = false;

    ActionObjectiveCheckType();

    ActionEnd End(const ActionSteps& actions) override;

    static void Describe(TypeBuilder<ActionObjectiveCheckType>& type);
};

} // namespace Ovix
