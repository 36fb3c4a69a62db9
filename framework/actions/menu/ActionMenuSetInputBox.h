#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// Sets the text of a menu's input box: as entered here, or from a global variable.
class ActionMenuSetInputBox : public Action
{
public:
    enum class SetMenuInputBoxSource
    {
        EnteredHere = 0,
        FromGlobalVariable = 1,
    };

    std::string menuName;
    int menuNameParameterID = -1;
    std::string elementName;
    int elementNameParameterID = -1;
    std::string newLabel;
    int newLabelParameterID = -1;
    SetMenuInputBoxSource setMenuInputBoxSource = SetMenuInputBoxSource::EnteredHere;
    int varID = 0;
    int varParameterID = -1;

    ActionMenuSetInputBox();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static void Describe(TypeBuilder<ActionMenuSetInputBox>& type);

private:
    std::string runtimeMenuName;
    std::string runtimeElementName;
};

} // namespace Ovix
