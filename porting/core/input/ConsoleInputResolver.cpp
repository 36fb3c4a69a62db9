/*
 * Keeps one input method for good: the constructor applies it, and each later choice returns the
 * current one, whatever controller comes or goes.
 */
#include "porting/core/input/ConsoleInputResolver.h"

#include "framework/core/SettingsManager.h"

namespace Kestrum::InputSystem
{

const Ovix::InputMethod ConsoleInputResolver::DEFAULT_INPUT_METHOD = Ovix::InputMethod::KeyboardOrController;

ConsoleInputResolver::ConsoleInputResolver()
{
    SetInputMethod(DEFAULT_INPUT_METHOD);
}

Ovix::InputMethod ConsoleInputResolver::ChoiceInputMethod(ControllerType, bool)
{
    return CurrentInputMethod();
}

} // namespace Kestrum::InputSystem
