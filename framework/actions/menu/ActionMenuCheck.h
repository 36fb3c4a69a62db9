#pragma once

#include "framework/actionlists/ActionCheck.h"

namespace Ovix
{

class LocalVariables;

/// Branches on whether a menu is showing or locked, or whether one of its elements is visible.
class ActionMenuCheck : public ActionCheck
{
public:
    enum class MenuCheckType
    {
        MenuIsVisible = 0,
        MenuIsLocked = 1,
        ElementIsVisible = 2,
    };

    MenuCheckType checkType = MenuCheckType::MenuIsVisible;
    std::string menuToCheck;
    int menuToCheckParameterID = -1;
    std::string elementToCheck;
    int elementToCheckParameterID = -1;
    Ref<LocalVariables> localVariables;
    /// The names with their tokens replaced.
    std::string _menuToCheck;
    std::string _elementToCheck;

    ActionMenuCheck();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ParameterList* parameters) override;
    bool CheckCondition() override;

    static void Describe(TypeBuilder<ActionMenuCheck>& type);
};

} // namespace Ovix
