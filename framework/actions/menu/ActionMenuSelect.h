#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// Selects an element of a menu, and a slot of it, for keys and pads to act on.
class ActionMenuSelect : public Action
{
public:
    std::string menuName;
    int menuNameParameterID = -1;
    std::string elementName;
    int elementNameParameterID = -1;
    int slotIndex = 0;
    int slotIndexParameterID = -1;
    /// The menu's first visible element instead of the one named.
    bool selectFirstVisible = false;

    ActionMenuSelect();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static void Describe(TypeBuilder<ActionMenuSelect>& type);

private:
    std::string runtimeMenuName;
    std::string runtimeElementName;
};

} // namespace Ovix
