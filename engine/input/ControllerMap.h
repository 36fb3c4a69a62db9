#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/input/ControllerType.h"
#include "engine/platform/DeviceEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine
{

/// Which half of an axis a button drives, or which half of an axis reads as a button.
enum class AxisPole
{
    Positive = 0,
    Negative = 1,
};

/// One element of a controller bound to a named action: a key, a mouse button, a pad button or a pad axis. Exactly
/// one of the element fields is set.
struct ActionElementMap
{
    std::string action;
    KeyCode key = KeyCode::None;
    std::optional<int> mouseButton;
    std::optional<PadButton> padButton;
    std::optional<PadAxis> padAxis;
    /// For a button bound to an axis action: the direction it pushes. For an axis bound to a button action: the half
    /// that presses it.
    AxisPole pole = AxisPole::Positive;
    /// Turns an axis element round.
    bool invert = false;

    /// The action's id in the mapping's data, found when the map is loaded; -1 for an action that the data lacks.
    int actionId = -1;

    static void Describe(TypeBuilder<ActionElementMap>& type);
};

/// The bindings of one kind of controller in one map category and layout. In the data it is a template; a player holds
/// copies loaded for each of its controllers, which may be enabled or not.
struct ControllerMap
{
    ControllerType controllerType = ControllerType::Keyboard;
    int categoryId = 0;
    int layoutId = 0;
    /// Whether a copy starts enabled when it is loaded for a controller that connects.
    bool enabled = true;
    /// Whether it is loaded for every controller of its kind that connects.
    bool loadByDefault = true;
    std::vector<ActionElementMap> bindings;

    /// The controller that a player's copy belongs to; 0 in a template.
    int controllerId = 0;

    static void Describe(TypeBuilder<ControllerMap>& type);
};

} // namespace Engine
