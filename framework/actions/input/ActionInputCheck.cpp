/*
 * Delays an input test by one pass and then answers it for the action list. Run asks to be called
 * again after defaultPauseTime and finishes on the second call, after which CheckCondition reads
 * PlayerInput directly. No input is stored between the two: the answer is whatever PlayerInput
 * reports when CheckCondition is called.
 */
#include "framework/actions/input/ActionInputCheck.h"

#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"

namespace Ovix
{

ActionInputCheck::ActionInputCheck()
    : ActionCheck(ActionCategory::Input, "Check",
                  "Checks the player's input in the next frame: whether a button is held, an axis compared with a "
                  "value, or a single or double click or tap.")
{}

void ActionInputCheck::AssignValues(const ParameterList* parameters)
{
    inputName = AssignString(parameters, parameterID, inputName);
}

float ActionInputCheck::Run()
{
    // The test is made in the next frame, so that input that started the list is not read again.
    if (!isRunning)
    {
        // isRunning tells the two calls apart: the first sets it and waits, the second clears it,
        // so the action can wait afresh when it is run again.
        isRunning = true;
        return defaultPauseTime;
    }
    isRunning = false;
    return 0;
}

bool ActionInputCheck::CheckCondition()
{
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    // Without a PlayerInput every check type counts as failed.
    if (!playerInput)
        return false;
    switch (checkType)
    {
    case InputCheckType::Button: return playerInput->InputGetButton(inputName);
    case InputCheckType::Axis:
        return ActionComparison::Compare(playerInput->InputGetAxis(inputName), axisCondition, axisValue);
    case InputCheckType::SingleTapOrClick: return playerInput->GetMouseState() == MouseState::SingleClick;
    case InputCheckType::DoubleTapOrClick: return playerInput->GetMouseState() == MouseState::DoubleClick;
    }
    // Reached when checkType holds a number outside the enum, which then counts as a failed check.
    return false;
}

void ActionInputCheck::Describe(TypeBuilder<ActionInputCheck>& type)
{
    type.Base<ActionCheck>()
        .Field("inputName", &ActionInputCheck::inputName)
        .Field("parameterID", &ActionInputCheck::parameterID)
        .Field("checkType", &ActionInputCheck::checkType)
        .Field("axisCondition", &ActionInputCheck::axisCondition)
        .Field("axisValue", &ActionInputCheck::axisValue);
}
ENGINE_REGISTER(ActionInputCheck);

} // namespace Ovix
