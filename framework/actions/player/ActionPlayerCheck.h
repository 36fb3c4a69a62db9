#pragma once

#include "framework/actionlists/ActionCheck.h"

namespace Ovix
{

/// "Check": whether the player under control is the one with a given roster ID.
class ActionPlayerCheck : public ActionCheck
{
public:
    int playerID = 0;
    int playerIDParameterID = -1;

    ActionPlayerCheck();

    void AssignValues(const ParameterList* parameters) override;
    bool CheckCondition() override;

    static std::shared_ptr<ActionPlayerCheck> CreateNew(int playerIDToCheck);

    static void Describe(TypeBuilder<ActionPlayerCheck>& type);

private:
    int runtimePlayerID = 0;
};

} // namespace Ovix
