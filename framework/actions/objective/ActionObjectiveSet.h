#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// Sets the state of an objective, starting it when it was inactive.
class ActionObjectiveSet : public Action
{
public:
    int objectiveID = 0;
    int newStateID = 0;
    /// Makes it the selected objective afterwards.
    bool selectAfter = false;
    int playerID = 0;
    bool setPlayer = false;

    ActionObjectiveSet();

    float Run() override;

    static void Describe(TypeBuilder<ActionObjectiveSet>& type);
};

} // namespace Ovix
