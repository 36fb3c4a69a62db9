/*
 * Starts in MouseAndKeyboard and then chooses the method from the latest controller event alone,
 * without remembering which devices are attached.
 */
#include "porting/core/input/StandaloneInputResolver.h"

#include "framework/core/SettingsManager.h"

namespace Kestrum::InputSystem
{

const Ovix::InputMethod StandaloneInputResolver::DEFAULT_INPUT_METHOD = Ovix::InputMethod::MouseAndKeyboard;

StandaloneInputResolver::StandaloneInputResolver()
{
    SetInputMethod(DEFAULT_INPUT_METHOD);
}

Ovix::InputMethod StandaloneInputResolver::ChoiceInputMethod(ControllerType type, bool connected)
{
    // Losing the mouse leaves keys or a pad to lead; losing anything else falls back to the mouse.
    if (!connected)
        return type == ControllerType::Mouse ? Ovix::InputMethod::KeyboardOrController
                                             : Ovix::InputMethod::MouseAndKeyboard;
    switch (type)
    {
    case ControllerType::Keyboard:
    case ControllerType::Joystick:
    case ControllerType::Custom: return Ovix::InputMethod::KeyboardOrController;
    case ControllerType::Mouse: return Ovix::InputMethod::MouseAndKeyboard;
    }
    // Reached only by a value outside the cases above.
    return Ovix::InputMethod::MouseAndKeyboard;
}

} // namespace Kestrum::InputSystem
