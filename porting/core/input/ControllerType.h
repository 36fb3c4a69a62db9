#pragma once

namespace Kestrum::InputSystem
{

/// The kind of device whose connection an input module reports.
enum class ControllerType
{
    Keyboard = 0,
    Mouse = 1,
    Joystick = 2,
    Custom = 3,
};

} // namespace Kestrum::InputSystem
