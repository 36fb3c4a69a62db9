#pragma once

#include "framework/actionlists/ActionCheck.h"
#include "framework/actionlists/ActionComparison.h"

namespace Ovix
{

/// Branches on the player's input in the next frame: a button held, an axis compared with a value, or a single or
/// double click or tap.
class ActionInputCheck : public ActionCheck
{
public:
    enum class InputCheckType
    {
        Button = 0,
        Axis = 1,
        SingleTapOrClick = 2,
        DoubleTapOrClick = 3,
    };

    std::string inputName;
    int parameterID = -1;
    InputCheckType checkType = InputCheckType::Button;
    IntCondition axisCondition = IntCondition::EqualTo;
    float axisValue = 0;

    ActionInputCheck();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    /// A skipped check reads the input as it stands, without waiting for a frame.
    void Skip() override {}
    bool CheckCondition() override;

    static void Describe(TypeBuilder<ActionInputCheck>& type);
};

} // namespace Ovix
