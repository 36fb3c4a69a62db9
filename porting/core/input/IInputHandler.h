#pragma once

#include "porting/core/InputAction.h"
#include "porting/core/input/ControllerType.h"

namespace Kestrum::InputSystem
{

/// Where an input module reports the raw state of every action, each frame, and the controllers that come and go.
class IInputHandler
{
public:
    virtual ~IInputHandler() = default;

    virtual void SetButtonState(ButtonAction button, bool down) = 0;
    virtual void SetAxisState(AxisAction axis, float value) = 0;
    virtual void ControllerTypeChanged(ControllerType type, bool connected) = 0;
};

} // namespace Kestrum::InputSystem
