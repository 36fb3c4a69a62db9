/*
 * Declares a check that holds the entered names beside their resolved forms, along with the number
 * and condition to compare by.
 */
#pragma once

#include "framework/actionlists/ActionCheck.h"
#include "framework/actionlists/ActionComparison.h"

namespace Ovix
{

/// Branches on how many slots a menu element shows.
class ActionMenuSlotCheck : public ActionCheck
{
public:
    std::string menuToCheck;
    int menuToCheckParameterID = -1;
    std::string elementToCheck;
    int elementToCheckParameterID = -1;
    int numToCheck = 0;
    // -1 is the default for the parameter IDs, meaning that no parameter is chosen.
    int numToCheckParameterID = -1;
    IntCondition intCondition = IntCondition::EqualTo;

    ActionMenuSlotCheck();

    void AssignValues(const ParameterList* parameters) override;
    bool CheckCondition() override;

    static void Describe(TypeBuilder<ActionMenuSlotCheck>& type);

private:
    // Written by AssignValues and read by CheckCondition.
    std::string runtimeMenuName;
    std::string runtimeElementName;
};

} // namespace Ovix
