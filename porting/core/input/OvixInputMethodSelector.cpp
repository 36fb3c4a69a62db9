#include "porting/core/input/OvixInputMethodSelector.h"

#include "porting/core/input/MobileInputResolver.h"

namespace Kestrum::InputSystem
{

OvixInputMethodSelector::OvixInputMethodSelector() : inputMethodResolver(GetInputMethodResolver()) {}

bool OvixInputMethodSelector::ControllerTypeChanged(ControllerType type, bool connected)
{
    return inputMethodResolver && inputMethodResolver->ControllerTypeChanged(type, connected);
}

std::unique_ptr<IInputMethodResolver> OvixInputMethodSelector::GetInputMethodResolver()
{
    // The game is laid out for a touch screen on every platform it is built for.
    return std::make_unique<MobileInputResolver>();
}

} // namespace Kestrum::InputSystem
