#pragma once

#include "porting/core/input/ControllerType.h"

namespace Kestrum::InputSystem
{

/// Chooses the framework's input method as controllers come and go.
class IInputMethodResolver
{
public:
    virtual ~IInputMethodResolver() = default;

    /// Whether the input method changed.
    virtual bool ControllerTypeChanged(ControllerType type, bool connected) = 0;
};

} // namespace Kestrum::InputSystem
