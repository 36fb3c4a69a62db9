/*
 * Folds each report of a registered module into a current and a previous value, from which presses
 * and releases can be read.
 */
#include "porting/core/input/InputHandler.h"

#include "porting/core/input/KSInput.h"

namespace Kestrum::InputSystem
{

void InputHandler::SetButtonState(ButtonAction button, bool down)
{
    const std::uint32_t bit = KSInput::GetButtonMask(button);
    // The old bit must be saved before the next line overwrites it, or a press or release would
    // leave no trace.
    state.preButtons = (state.preButtons & ~bit) | (state.buttons & bit);
    state.buttons = down ? state.buttons | bit : state.buttons & ~bit;
}

void InputHandler::SetAxisState(AxisAction axis, float value)
{
    const int index = KSInput::GetAxisIndex(axis);
    if (index < 0 || index >= axisActionCount)
        return;
    state.preAxis[index] = state.axis[index];
    state.axis[index] = value;
}

void InputHandler::ControllerTypeChanged(ControllerType type, bool connected)
{
    KSInput::ControllerTypeChanged(type, connected);
}

} // namespace Kestrum::InputSystem
