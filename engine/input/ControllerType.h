#pragma once

#include <string>

namespace Engine
{

/// The kinds of device that the input mapping tells apart.
enum class ControllerType
{
    Keyboard = 0,
    Mouse = 1,
    Joystick = 2,
    Custom = 3,
};

/// A device known to the input mapping. The keyboard and the mouse have the id 0; a joystick has its pad's id, which
/// is never reused in a run.
struct Controller
{
    ControllerType type = ControllerType::Keyboard;
    int id = 0;
    std::string name;

    bool operator==(const Controller& other) const { return type == other.type && id == other.id; }
};

} // namespace Engine
